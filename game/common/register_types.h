/*
 * Declares the one call that adds the common types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterCommonTypes(TypeRegistry& types);

}  // namespace game
