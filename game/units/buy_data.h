#pragma once

#include "engine/content/data_asset.h"
#include "engine/math/curve.h"
#include "game/layer.h"

namespace game {

/// How quickly a held purchase repeats.
struct BuyData : DataAsset {
    static void Describe(Type<BuyData>& type);

    /// The pause before the next purchase, for a hold that began at that game time.
    float GetBuyTime(double startTime) const;

    /// The pause over the seconds held.
    Curve buyCurve;
};

}  // namespace game
