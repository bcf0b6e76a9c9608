/*
 * Declares the call that adds the hero's types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterHeroTypes(TypeRegistry& types);

}  // namespace game
