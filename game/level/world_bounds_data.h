#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// The playfield of the loaded level.
struct WorldBoundsData : DataAsset {
    static void Describe(Type<WorldBoundsData>& type);

    /// Flat on the ground, between the inner faces of the walls.
    Bounds bounds;
};

}  // namespace game
