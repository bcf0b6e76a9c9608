/*
 * Declares the one call that adds the camera types to a registry.
 */
#pragma once

#include "game/layer.h"

namespace game {

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace game
