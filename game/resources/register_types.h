/*
 * Declares the one call that adds the resource types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterResourceTypes(TypeRegistry& types);

}  // namespace game
