/*
 * Declares the one call that registers the unit types.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterUnitsTypes(TypeRegistry& types);

}  // namespace game
