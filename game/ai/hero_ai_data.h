#pragma once

#include <vector>

#include "game/layer.h"
#include "gameplay/sets/data_set.h"
#include "gameplay/sets/range_value.h"

namespace game {

class HeroAIData;

struct HeroAIDataSet : GenericDataSet<HeroAIData> {
    static void Describe(Type<HeroAIDataSet>& type);
};

/// A bot's personality. Chances are in percent.
class HeroAIData : public ListableData<HeroAIData> {
public:
    static void Describe(Type<HeroAIData>& type);

    Ref<GenericDataSet<HeroAIData>> DataSet() const override { return _heroAIDataSet; }

    /// How much of the market's last kind it wants before it goes to buy soldiers.
    RangeFloatValue goToMarketResourcesRange;
    /// Pickups that it chases before it goes back to harvesting.
    int maxCollectedResourcesPerRow = 10;
    RangeIntValue randomUnitsNeededToAttack;
    /// It stops building once it has built that many.
    RangeIntValue randomBuildingsNeededToAttack;
    /// The names mislead: `attackArmyProba` is the chance of going for a building, and `attackBuildingProba` that of
    /// going for a hero otherwise.
    float attackBuildingProba = 50;
    float attackArmyProba = 50;
    /// The chance of closing in on a hero, instead of leaving it to the soldiers.
    float goToMeleeProba = 50;
    /// An attack that has lost soldiers is given up below this many.
    RangeIntValue randomUnitsRetreat;
    /// The share of its hit points at which it runs home. It is drawn once in a run.
    RangeFloatValue randomHpCoefRetreat;
    /// Seconds that it then stays there.
    RangeFloatValue randomRetreatWaitTime;
    float obstacleMaxRaycast = 1;
    float obstacleCheckRadius = 0.2f;
    float obstacleCheckInterval = 0.1f;
    float buyInterval = 0.2f;

private:
    Ref<HeroAIDataSet> _heroAIDataSet;
};

}  // namespace game
