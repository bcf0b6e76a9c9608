#pragma once

#include "core/layer.h"

/// The gameplay framework: channels, entities, screen flow, sticks, pools and effects.
namespace gameplay {

using namespace core;

/// Adds the types of every folder of this layer.
void RegisterGameplayTypes(TypeRegistry& types);

}  // namespace gameplay
