#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace engine {
class Sprite;
}

namespace game {

/// The experience that a match pays, and the levels that it adds up to.
class XpData : public DataAsset {
public:
    struct XpStepData {
        static void Describe(Type<XpStepData>& type);

        /// Points needed to pass this level.
        int xp = 100;
        Ref<Sprite> xpBadge;
    };

    /// One level. Its bounds are wide, since the level of the largest total ends beyond an `int`.
    struct XpStep {
        /// How far through this level that total is, from 0 to 1.
        float ProgressAt(std::int64_t xp) const;
        std::int64_t Level() const { return stepIndex + 1; }

        XpStepData stepData;
        std::int64_t startXp = 0;
        std::int64_t endXp = 0;
        std::int64_t stepIndex = 0;
    };

    static void Describe(Type<XpData>& type);

    /// Beyond the table its last level repeats. A negative total is in the first. Throws if the table is empty.
    XpStep GetStep(std::int64_t xp) const;

    int winXp = 20;
    int drawXp = 10;
    int looseXp = 5;
    std::vector<XpStepData> xpSteps;

protected:
    void OnLoaded() override;
};

}  // namespace game
