/*
 * Declares the one call that adds the match types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterMatchTypes(TypeRegistry& types);

}  // namespace game
