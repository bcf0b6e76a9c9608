/*
 * Declares the single call that registers the economy's types.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterEconomyTypes(TypeRegistry& types);

}  // namespace game
