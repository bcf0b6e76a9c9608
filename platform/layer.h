#pragma once

#include "engine/fwd.h"

/// Interfaces for what only a phone has, each with a desktop stand-in.
namespace platform {

using namespace engine;

}  // namespace platform
