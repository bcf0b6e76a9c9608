#include "game/ai/hero_ai_data.h"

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

}  // namespace game
