#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// What all soldiers share about moving in a crowd.
struct CrowData : DataAsset {
    static void Describe(Type<CrowData>& type);

    /// The share of an overlap that a frame undoes.
    float separationFactor = 0.5f;
    /// The squared distance from its goal at which a soldier stops; never less than 2.
    float stopDistance = 0.2f;
};

}  // namespace game
