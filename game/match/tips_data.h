#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// What the player may read while the seats fill.
struct TipsData : DataAsset {
    static void Describe(Type<TipsData>& type);

    std::vector<std::string> tips;
};

}  // namespace game
