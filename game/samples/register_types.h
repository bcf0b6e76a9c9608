/*
 * Declares the single call that registers the sample components.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterSamplesTypes(TypeRegistry& types);

}  // namespace game
