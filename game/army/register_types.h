/*
 * Declares the one call that registers the army's types.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterArmyTypes(TypeRegistry& types);

}  // namespace game
