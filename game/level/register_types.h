/*
 * Declares the level folder's registration, which RegisterGameTypes calls.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types);

}  // namespace game
