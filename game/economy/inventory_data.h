#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analytics/center/currency_reporter.h"
#include "game/economy/hero_ledger.h"
#include "game/resources/resource_reward_data.h"

namespace game {

/// (owner, kind, new amount, signed change), both rounded. The change is 0 when an amount is only announced.
struct InventoryUpdatedEvent : GameEvent<Ref<EntityBehavior>, Ref<ResourceRewardData>, int, int> {
    static void Describe(Type<InventoryUpdatedEvent>& type) {
        DescribeChannel(type, "Inventory.Data.InventoryUpdatedEvent");
    }
};

/// What each hero carries. Amounts are fractional, since heroes pour a little in every frame.
/// Everything but `Init` throws for a hero that is not registered, and for a kind that is not in the data set.
class InventoryData : public DataAsset {
public:
    using Hero = Ref<EntityBehavior>;
    using Kind = Ref<ResourceRewardData>;
    /// In the order of the data set.
    using Inventory = std::vector<std::pair<Kind, float>>;

    static void Describe(Type<InventoryData>& type);

    /// Registers the hero with the starting amounts, or resets it to them.
    void Init(const Hero& entity);
    /// Announces the amounts again, for listeners that came after `Init`.
    void CallInitEvent(const Hero& entity) const;
    bool IsRegistered(const Hero& entity) const { return entity && _inventories.Has(*entity); }
    int HeroCount() const { return _inventories.Count(); }

    /// `fromName` is the source that analytics hears of.
    void Collect(const Hero& entity, const Kind& kind, std::string_view fromName, float amount);
    /// Takes as much of `amount` as the hero has.
    void Spend(const Hero& entity, const Kind& kind, std::string_view fromName, float amount);
    void SetAmount(const Hero& entity, const Kind& kind, float amount);

    float GetAmount(const Hero& entity, const Kind& kind) const;
    /// What the hero can pay with: nothing while he is dead, since what he carried lies on the ground then. Every
    /// shop asks this, or `CanBuy`.
    float Spendable(const Hero& entity, const Kind& kind) const;
    /// What a `Spend` of `amount` would really take.
    float GetCapedAmount(const Hero& entity, const Kind& kind, float amount) const;
    bool CanBuy(const Hero& entity, const Kind& kind, float amount) const { return amount <= Spendable(entity, kind); }
    const Inventory& GetInventory(const Hero& entity) const { return _inventories.Of(*entity); }

private:
    Ref<AnalyticsManager> _analyticsManager;
    Ref<ResourceRewardDataSet> _resourceRewardDataSet;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;

    HeroLedger<Inventory> _inventories;
    CurrencyReporter _reporter;
};

}  // namespace game
