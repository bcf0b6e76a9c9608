#pragma once

#include "core/layer.h"

/// The testers' tools: in-game editor, log console and log sharing.
namespace devtools {

using namespace core;

/// Adds the types of every folder of this layer.
void RegisterDevtoolsTypes(TypeRegistry& types);

}  // namespace devtools
