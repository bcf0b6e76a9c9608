/*
 * Extends the base pickup with an event: the base Collect runs first, then listeners learn who
 * took which coin, without any amount.
 */
#include "game/economy/currency_reward.h"

namespace game {

void CurrencyReward::Describe(Type<CurrencyReward>& type) {
    type.Name("Currency.Behaviour.CurrencyReward")
        .Base<SpawnableReward>()
        .Inject("_currencyRewardCollectedEvent", &CurrencyReward::_currencyRewardCollectedEvent);
}

void CurrencyReward::Collect(const Ref<EntityBehavior>& collector) {
    SpawnableReward::Collect(collector);
    _currencyRewardCollectedEvent->Trigger(collector, this);
}

}  // namespace game
