#include "game/hero/range_data.h"

namespace game {

void RangeData::RangeStep::Describe(Type<RangeStep>& type) {
    type.Name("Player.Data.RangeData+RangeStep")
        .Field("count", &RangeStep::count)
        .Field("range", &RangeStep::range)
        .Field("camDeZoomCoef", &RangeStep::camDeZoomCoef);
}

void RangeData::Describe(Type<RangeData>& type) {
    type.Name("Player.Data.RangeData")
        .Field("ranges", &RangeData::ranges)
        .Field("camTweenTime", &RangeData::camTweenTime);
}

}  // namespace game
