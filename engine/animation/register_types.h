/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

#include "engine/fwd.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
