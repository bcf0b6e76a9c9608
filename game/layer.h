#pragma once

#include "analytics/layer.h"
#include "gameplay/layer.h"

/// Towerhaul itself.
namespace game {

using namespace gameplay;
using namespace analytics;

/// Adds the types of every folder of this layer.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace game
