/*
 * Registers a bot's personality, and the set that personalities are drawn from, with the type
 * system. The bounds given with each field state what HeroAI counts on when it rolls dice, scales
 * health and sets up its obstacle avoider.
 */
#include "game/ai/hero_ai_data.h"

namespace game {

void HeroAIDataSet::Describe(Type<HeroAIDataSet>& type) { type.Name("Hero.Data.HeroAIDataSet").Base<GenericDataSet>(); }

// Chances are whole percentages, not fractions: HeroAI compares them with a draw from 0 to 100, so
// 0.5 would mean half a percent. The retreat share is the exception, a fraction multiplied by the
// starting health, so 0.3 of 200 points is 60. Counts, times and lengths have no upper bound here.
// A new field needs its line in this chain, with bounds that fit the way HeroAI uses it.
void HeroAIData::Describe(Type<HeroAIData>& type) {
    type.Name("Hero.Data.HeroAIData")
        .Field("goToMarketResourcesRange", &HeroAIData::goToMarketResourcesRange,
               AtLeast{0, "a count cannot be negative"})
        .Field("maxCollectedResourcesPerRow", &HeroAIData::maxCollectedResourcesPerRow,
               AtLeast{0, "a count cannot be negative"})
        .Field("randomUnitsNeededToAttack", &HeroAIData::randomUnitsNeededToAttack,
               AtLeast{0, "a count cannot be negative"})
        .Field("randomBuildingsNeededToAttack", &HeroAIData::randomBuildingsNeededToAttack,
               AtLeast{0, "a count cannot be negative"})
        .Field("attackBuildingProba", &HeroAIData::attackBuildingProba,
               AtLeast{0, "a chance in percent lies between 0 and 100"},
               AtMost{100, "a chance in percent lies between 0 and 100"})
        .Field("attackArmyProba", &HeroAIData::attackArmyProba,
               AtLeast{0, "a chance in percent lies between 0 and 100"},
               AtMost{100, "a chance in percent lies between 0 and 100"})
        .Field("goToMeleeProba", &HeroAIData::goToMeleeProba, AtLeast{0, "a chance in percent lies between 0 and 100"},
               AtMost{100, "a chance in percent lies between 0 and 100"})
        .Field("randomUnitsRetreat", &HeroAIData::randomUnitsRetreat, AtLeast{0, "a count cannot be negative"})
        .Field("randomHpCoefRetreat", &HeroAIData::randomHpCoefRetreat, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("randomRetreatWaitTime", &HeroAIData::randomRetreatWaitTime, AtLeast{0, "a time cannot be negative"})
        .Field("obstacleMaxRaycast", &HeroAIData::obstacleMaxRaycast, AtLeast{0, "a reach cannot be negative"})
        .Field("obstacleCheckRadius", &HeroAIData::obstacleCheckRadius, AtLeast{0, "a size cannot be negative"})
        .Field("obstacleCheckInterval", &HeroAIData::obstacleCheckInterval, AtLeast{0, "a time cannot be negative"})
        .Field("buyInterval", &HeroAIData::buyInterval, AtLeast{0, "a time cannot be negative"})
        .Inject("_heroAIDataSet", &HeroAIData::_heroAIDataSet);
}

}  // namespace game
