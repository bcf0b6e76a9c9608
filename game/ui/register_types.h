/*
 * Declares the one call that adds the UI types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace game
