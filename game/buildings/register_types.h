/*
 * Declares the function that adds the building types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterBuildingsTypes(TypeRegistry& types);

}  // namespace game
