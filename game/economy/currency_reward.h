#pragma once

#include "game/resources/spawnable_reward.h"

namespace game {

class CurrencyReward;

/// (collector, coin)
struct CurrencyRewardCollectedEvent : GameEvent<Ref<EntityBehavior>, Ref<CurrencyReward>> {
    static void Describe(Type<CurrencyRewardCollectedEvent>& type) {
        DescribeChannel(type, "Currency.Event.CurrencyRewardCollectedEvent");
    }
};

/// A coin that bursts out of a market. It is only for show: the seller is paid apart from it.
class CurrencyReward : public SpawnableReward {
public:
    static void Describe(Type<CurrencyReward>& type);

    float GravityForce() const override { return 10; }
    void Collect(const Ref<EntityBehavior>& collector) override;

private:
    Ref<CurrencyRewardCollectedEvent> _currencyRewardCollectedEvent;
};

}  // namespace game
