#pragma once

#include <string_view>
#include <vector>

#include "analytics/center/currency_reporter.h"
#include "game/economy/hero_ledger.h"

namespace engine {
class Sprite;
}

namespace game {

class CurrencyData;
class CurrencyReward;
class ResourceRewardData;

/// (currency, owner): the owner has a balance.
struct CurrencyInitEvent : GameEvent<Ref<CurrencyData>, Ref<EntityBehavior>> {
    static void Describe(Type<CurrencyInitEvent>& type) { DescribeChannel(type, "Currency.Event.CurrencyInitEvent"); }
};

/// (currency, owner, the floor of what was collected, spent or set). For the balance, ask the currency.
struct CurrencyUpdatedEvent : GameEvent<Ref<CurrencyData>, Ref<EntityBehavior>, int> {
    static void Describe(Type<CurrencyUpdatedEvent>& type) {
        DescribeChannel(type, "Currency.Event.CurrencyUpdatedEvent");
    }
};

/// Each hero's balance of one currency, and what resources are worth in it.
/// Reading or changing the balance of a hero that is not registered throws.
class CurrencyData : public DataAsset {
public:
    using Hero = Ref<EntityBehavior>;

    struct ResourceRewardConversion {
        static void Describe(Type<ResourceRewardConversion>& type);

        Ref<ResourceRewardData> resourceRewardData;
        /// Coins for one unit.
        float conversionRate = 0;
    };

    static void Describe(Type<CurrencyData>& type);

    /// Registers the hero, unless it is already.
    void Init(const Hero& entity);
    void CallInitEvent(const Hero& entity);
    bool IsRegistered(const Hero& entity) const { return entity && _balances.Has(*entity); }
    int HeroCount() const { return _balances.Count(); }
    /// The player's hero that was registered last. It may have been destroyed since.
    const Hero& PlayerEntityBehavior() const { return _playerEntityBehavior; }

    float GetAmount(const Hero& entity) const { return _balances.Of(*entity); }
    /// What the hero can pay with: nothing while he is dead. Every shop asks this, or `CanBuy`.
    float Spendable(const Hero& entity) const;
    bool CanBuy(const Hero& entity, float amount) const { return amount <= Spendable(entity); }
    /// `fromName` is the source that analytics hears of.
    void Collect(const Hero& entity, std::string_view fromName, float amount);
    /// The balance stops at 0.
    void Spend(const Hero& entity, std::string_view fromName, float amount);
    void SetAmount(const Hero& entity, float amount);

    /// 1 for a kind that is not listed.
    float GetConversionRate(const Ref<ResourceRewardData>& kind) const;

    int initialAmount = 0;
    Ref<Sprite> icon;
    Ref<CurrencyReward> currencyRewardTemplate;

private:
    std::vector<ResourceRewardConversion> _rewardConversions;
    Ref<CurrencyUpdatedEvent> _currencyUpdatedEvent;
    Ref<CurrencyInitEvent> _currencyInitEvent;
    Ref<AnalyticsManager> _analyticsManager;

    HeroLedger<float> _balances;
    Hero _playerEntityBehavior;
    CurrencyReporter _reporter;
};

/// The coins that markets pay and tower upgrades cost.
class CoinsData : public CurrencyData {
public:
    static void Describe(Type<CoinsData>& type);
};

}  // namespace game
