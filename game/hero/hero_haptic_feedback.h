#pragma once

#include "engine/system/haptics.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class CurrencyReward;
class UnitBuilderController;
class UnitData;
struct CurrencyRewardCollectedEvent;
struct FighterHitEvent;
struct HarvesterHitEvent;
struct ResourcesSpenderUpdateEvent;
struct UnitBuyEvent;

/// Lets the player feel its hero's strokes, blows, spending and earning, one pulse at a time.
class HeroHapticFeedback : public EntityBehavior {
public:
    static void Describe(Type<HeroHapticFeedback>& type);

protected:
    void OnCreated() override;

private:
    void OnHarvestHit() { Request(HapticPattern::MEDIUM_IMPACT); }
    void OnSpent() { Request(HapticPattern::LIGHT_IMPACT); }
    void OnFightHit() { Request(HapticPattern::HEAVY_IMPACT); }
    void OnUnitBought(Ref<UnitBuilderController> buyer, Ref<UnitData> unit);
    void OnCoinCollected(Ref<EntityBehavior> collector, Ref<CurrencyReward> coin);

    void Request(HapticPattern pattern);
    Routine PlayRoutine(HapticPattern pattern);

    /// Seconds from a request to its pulse. Further requests are dropped meanwhile.
    float _hapticMinInterval = 0.05f;
    Ref<HarvesterHitEvent> _harvesterHit;
    Ref<ResourcesSpenderUpdateEvent> _resourcesSpenderUpdateEvent;
    Ref<FighterHitEvent> _fighterHitEvent;
    Ref<UnitBuyEvent> _unitBuyEvent;
    Ref<CurrencyRewardCollectedEvent> _currencyRewardCollectedEvent;

    RoutineHandle _pending;
};

}  // namespace game
