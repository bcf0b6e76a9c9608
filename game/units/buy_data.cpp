/*
 * Reads a buy time off a curve by the time elapsed since a given start.
 */
#include "game/units/buy_data.h"

#include "engine/system/time.h"

namespace game {

void BuyData::Describe(Type<BuyData>& type) { type.Name("Unit.Data.BuyData").Field("buyCurve", &BuyData::buyCurve); }

float BuyData::GetBuyTime(double startTime) const {
    // Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
    // long session.
    return buyCurve.Evaluate(static_cast<float>(Time::Now() - startTime));
}

}  // namespace game
