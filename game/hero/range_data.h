#pragma once

#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// How an army's reach, and the player's view, grow with its size.
struct RangeData : DataAsset {
    struct RangeStep {
        static void Describe(Type<RangeStep>& type);

        /// It applies from this many soldiers on.
        int count = 0;
        float range = 0;
        /// Multiplies the camera's first field of view.
        float camDeZoomCoef = 0;
    };

    static void Describe(Type<RangeData>& type);

    /// By rising `count`.
    std::vector<RangeStep> ranges;
    /// Seconds that the camera and the disc take to follow a change.
    float camTweenTime = 5;
};

}  // namespace game
