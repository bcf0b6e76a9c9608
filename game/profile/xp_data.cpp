/*
 * Maps a total of experience points to the level it falls in, with that level's start and end in
 * total points. Levels come from the table in order, and beyond it the last one repeats without
 * limit.
 */
#include "game/profile/xp_data.h"

#include "core/services/dependency.h"
#include "engine/render/sprite.h"
#include "engine/system/error.h"

namespace game {

void XpData::XpStepData::Describe(Type<XpStepData>& type) {
    type.Name("Data.Xp.XpData.XpStepData")
        .Field("xp", &XpStepData::xp, AtLeast{0, "experience cannot be negative"})
        .Field("xpBadge", &XpStepData::xpBadge);
}

float XpData::XpStep::ProgressAt(std::int64_t xp) const {
    // Totals outside the step are clamped, giving an empty or a full bar.
    return Clamp01(static_cast<float>(xp - startXp) / static_cast<float>(stepData.xp));
}

void XpData::Describe(Type<XpData>& type) {
    type.Name("Data.Xp.XpData")
        .Mark(Dependency{})
        .Field("winXp", &XpData::winXp, AtLeast{0, "a count cannot be negative"})
        .Field("drawXp", &XpData::drawXp, AtLeast{0, "a count cannot be negative"})
        .Field("looseXp", &XpData::looseXp, AtLeast{0, "a count cannot be negative"})
        .Field("xpSteps", &XpData::xpSteps);
}

void XpData::OnLoaded() {
    for (const XpStepData& step : xpSteps) {
        // The field's own check lets 0 through, but `ProgressAt` and `GetStep` divide by this
        // value.
        if (step.xp < 1) throw ArgumentError("A level must take at least 1 xp");
    }
}

XpData::XpStep XpData::GetStep(std::int64_t xp) const {
    if (xpSteps.empty()) throw InvalidOperationError("xpSteps must hold at least one level");
    std::int64_t start = 0;
    std::int64_t index = 0;
    for (const XpStepData& step : xpSteps) {
        // The end is exclusive: with levels of 100 and 200, a total of 99 is in index 0 and 100 is
        // in index 1.
        if (xp < start + step.xp) return {step, start, start + step.xp, index};
        start += step.xp;
        ++index;
    }

    // Unlike a level of the table, a repeated one includes its end.
    const XpStepData& last = xpSteps.back();
    // In that example the table ends at 300. A total of 500 gives 199 / 200 = 0 and stays at index
    // 2, full; 501 gives 1 and moves to index 3, starting at 500. The maximum covers a total of
    // exactly 300, where the difference is -1.
    const std::int64_t passed = std::max<std::int64_t>(xp - start - 1, 0) / last.xp;
    start += passed * last.xp;
    return {last, start, start + last.xp, index + passed};
}

}  // namespace game
