/*
 * Declares the one call that adds the profile types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterProfileTypes(TypeRegistry& types);

}  // namespace game
