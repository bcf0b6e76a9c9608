/*
 * Picks how long a bot hesitates from the player's experience, which XpData turns into a level.
 * Loading refuses an empty table, and the lookup relies on that.
 */
#include "game/ai/hero_ai_xp_data.h"

#include "game/profile/player_profile.h"
#include "game/profile/xp_data.h"

namespace game {

void HeroAIXpData::Describe(Type<HeroAIXpData>& type) {
    type.Name("Hero.Data.HeroAIXpData")
        .Field("randomWaitStateTimes", &HeroAIXpData::randomWaitStateTimes, AtLeast{0, "a time cannot be negative"})
        .Inject("_xpData", &HeroAIXpData::_xpData)
        .Inject("_playerProfile", &HeroAIXpData::_playerProfile);
}

void HeroAIXpData::OnLoaded() {
    if (randomWaitStateTimes.empty()) throw ArgumentError("randomWaitStateTimes needs at least one range");
}

const RangeFloatValue& HeroAIXpData::GetRandomWaitStateTime() const {
    const std::int64_t level = _xpData->GetStep(_playerProfile->CurrentProfile().xp).stepIndex;
    // With 3 ranges, level 1 takes the second and level 7 is held at index 2. An empty table would
    // make size() - 1 wrap around.
    return randomWaitStateTimes.at(std::min<std::size_t>(level, randomWaitStateTimes.size() - 1));
}

}  // namespace game
