#include "game/ai/hero_ai_data.h"

#include "game/profile/player_profile.h"
#include "game/profile/xp_data.h"

namespace game {

void HeroAIDataSet::Describe(Type<HeroAIDataSet>& type) { type.Name("Hero.Data.HeroAIDataSet").Base<GenericDataSet>(); }

void HeroAIData::Describe(Type<HeroAIData>& type) {
    type.Name("Hero.Data.HeroAIData")
        .Field("goToMarketResourcesRange", &HeroAIData::goToMarketResourcesRange)
        .Field("maxCollectedResourcesPerRow", &HeroAIData::maxCollectedResourcesPerRow)
        .Field("randomUnitsNeededToAttack", &HeroAIData::randomUnitsNeededToAttack)
        .Field("randomBuildingsNeededToAttack", &HeroAIData::randomBuildingsNeededToAttack)
        .Field("attackBuildingProba", &HeroAIData::attackBuildingProba)
        .Field("attackArmyProba", &HeroAIData::attackArmyProba)
        .Field("goToMeleeProba", &HeroAIData::goToMeleeProba)
        .Field("randomUnitsRetreat", &HeroAIData::randomUnitsRetreat)
        .Field("randomHpCoefRetreat", &HeroAIData::randomHpCoefRetreat)
        .Field("randomRetreatWaitTime", &HeroAIData::randomRetreatWaitTime)
        .Field("obstacleMaxRaycast", &HeroAIData::obstacleMaxRaycast)
        .Field("obstacleCheckRadius", &HeroAIData::obstacleCheckRadius)
        .Field("obstacleCheckInterval", &HeroAIData::obstacleCheckInterval)
        .Field("buyInterval", &HeroAIData::buyInterval)
        .Inject("_heroAIDataSet", &HeroAIData::_heroAIDataSet);
}

void HeroAIXpData::Describe(Type<HeroAIXpData>& type) {
    type.Name("Hero.Data.HeroAIXpData")
        .Field("randomWaitStateTimes", &HeroAIXpData::randomWaitStateTimes)
        .Inject("_xpData", &HeroAIXpData::_xpData)
        .Inject("_playerProfile", &HeroAIXpData::_playerProfile);
}

void HeroAIXpData::OnLoaded() {
    if (randomWaitStateTimes.empty()) throw ArgumentError("randomWaitStateTimes needs at least one range");
}

const RangeFloatValue& HeroAIXpData::GetRandomWaitStateTime() const {
    const std::int64_t level = _xpData->GetStep(_playerProfile->CurrentProfile().xp).stepIndex;
    return randomWaitStateTimes.at(std::min<std::size_t>(level, randomWaitStateTimes.size() - 1));
}

}  // namespace game
