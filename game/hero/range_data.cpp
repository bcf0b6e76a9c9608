/*
 * Binds the fields of the range asset and its steps to the names they are stored under, with zero
 * as the lowest value for the numbers.
 */
#include "game/hero/range_data.h"

namespace game {

void RangeData::RangeStep::Describe(Type<RangeStep>& type) {
    type.Name("Player.Data.RangeData+RangeStep")
        .Field("count", &RangeStep::count, AtLeast{0, "a count cannot be negative"})
        .Field("range", &RangeStep::range, AtLeast{0, "a reach cannot be negative"})
        .Field("camDeZoomCoef", &RangeStep::camDeZoomCoef, AtLeast{0, "a zoom cannot be negative"});
}

// The rising order of `ranges` is not checked here, so whoever edits the asset has to keep it.
void RangeData::Describe(Type<RangeData>& type) {
    type.Name("Player.Data.RangeData")
        .Field("ranges", &RangeData::ranges)
        .Field("camTweenTime", &RangeData::camTweenTime, AtLeast{0, "a time cannot be negative"});
}

}  // namespace game
