/*
 * Turns gameplay events into haptic pulses of differing strength, all passing through one gate.
 * The first request starts a routine that waits and then plays, and requests that come while it
 * runs are dropped. The routine handle is the only state that the handlers share.
 */
#include "game/hero/hero_haptic_feedback.h"

#include "game/buildings/unit_builder_controller.h"
#include "game/economy/currency_reward.h"
#include "game/hero/fighter_controller.h"
#include "game/hero/harverster_controller.h"
#include "game/hero/resources_spender.h"

namespace game {

void HeroHapticFeedback::Describe(Type<HeroHapticFeedback>& type) {
    type.Name("Hero.HeroHapticFeedback")
        .Base<EntityBehavior>()
        .Field("_hapticMinInterval", &HeroHapticFeedback::_hapticMinInterval, AtLeast{0, "a time cannot be negative"})
        .Inject("_harvesterHit", &HeroHapticFeedback::_harvesterHit)
        .Inject("_resourcesSpenderUpdateEvent", &HeroHapticFeedback::_resourcesSpenderUpdateEvent)
        .Inject("_fighterHitEvent", &HeroHapticFeedback::_fighterHitEvent)
        .Inject("_unitBuyEvent", &HeroHapticFeedback::_unitBuyEvent)
        .Inject("_currencyRewardCollectedEvent", &HeroHapticFeedback::_currencyRewardCollectedEvent);
}

void HeroHapticFeedback::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_harvesterHit, &HeroHapticFeedback::OnHarvestHit);
    Listen(_resourcesSpenderUpdateEvent, &HeroHapticFeedback::OnSpent);
    Listen(_fighterHitEvent, &HeroHapticFeedback::OnFightHit);
    Listen(_unitBuyEvent, &HeroHapticFeedback::OnUnitBought);
    Listen(_currencyRewardCollectedEvent, &HeroHapticFeedback::OnCoinCollected);
}

void HeroHapticFeedback::OnUnitBought(Ref<UnitBuilderController> buyer, Ref<UnitData>) {
    // The event names its buyer, and a purchase by another entity gives this hero no pulse.
    if (SameEntity(buyer, this)) Request(HapticPattern::LIGHT_IMPACT);
}

void HeroHapticFeedback::OnCoinCollected(Ref<EntityBehavior> collector, Ref<CurrencyReward>) {
    if (SameEntity(collector, this)) Request(HapticPattern::LIGHT_IMPACT);
}

void HeroHapticFeedback::Request(HapticPattern pattern) {
    // The first request wins, whatever its strength: a heavy blow 0.02 seconds after a light
    // request is lost, and the light pulse plays.
    if (!_pending.IsRunning()) _pending = StartRoutine(PlayRoutine(pattern));
}

Routine HeroHapticFeedback::PlayRoutine(HapticPattern pattern) {
    // Waiting before the pulse keeps the gate shut for the whole interval. With 0.05, a request at
    // 1.00 plays at about 1.05, and one at 1.03 is dropped.
    co_await WaitForSeconds(_hapticMinInterval);
    Haptics::Play(pattern);
}

}  // namespace game
