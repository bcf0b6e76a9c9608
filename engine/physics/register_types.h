/*
 * Declares the one call that adds the physics types to a registry.
 */
#pragma once

#include "engine/fwd.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
