/*
 * Declares the one call that registers the bot types.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterAiTypes(TypeRegistry& types);

}  // namespace game
