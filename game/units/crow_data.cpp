/*
 * Names the crowd settings for the type system and refuses a negative stop distance.
 */
#include "game/units/crow_data.h"

namespace game {

void CrowData::Describe(Type<CrowData>& type) {
    type.Name("Unit.Data.CrowData")
        .Field("separationFactor", &CrowData::separationFactor)
        .Field("stopDistance", &CrowData::stopDistance, AtLeast{0, "a reach cannot be negative"});
}

}  // namespace game
