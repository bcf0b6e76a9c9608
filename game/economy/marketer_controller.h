#pragma once

#include "game/economy/market_controller.h"

namespace game {

class ArmyController;
class CoinsData;
class InventoryData;
struct MarketerUpdatedEvent;
class ResourcesSpender;

struct MarketerData : DataAsset {
    static void Describe(Type<MarketerData>& type);

    /// Of each kind.
    int amountPerSeconds = 50;
    /// Units for each coin that is thrown.
    int coinsRewardAmount = 10;
    float coinsImpulseForce = 10;
    /// Seconds until a thrown coin is collected.
    float coinsCollectDelay = 0.5f;
    /// Seconds from arriving to the first sale.
    float tradeDelay = 0.1f;
};

/// Registers its hero's purse, and sells what the hero carries while it stands at a market of its own army.
class MarketerController : public ResourcesConsumer<MarketController> {
public:
    static constexpr std::string_view FROM_MARKET_NAME = "Market";

    static void Describe(Type<MarketerController>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    /// So that the price board closes behind a hero who fell at the market.
    void OnDestroyed() override { SetState(STATE::IDLE); }

private:
    const GenericRuntimeSet<Ref<MarketController>>& Set() const override { return *_marketControllerRuntimeSet; }
    float AmountPerSeconds() const override { return static_cast<float>(_marketerData->amountPerSeconds); }
    float BuildDelay() const override { return _marketerData->tradeDelay; }
    bool CanConsume(const Ref<ResourceRewardData>& kind) const override;
    float DoConsume(const Ref<ResourceRewardData>& kind, float amount) override;
    void OnStateUpdated(STATE state) override;

    void OnDelivered(const Ref<MarketController>& market, float units, float price);
    /// Gives the seconds that the coins take to fly to the counter.
    float SpawnCoins(int amount, const MarketController& market);
    void Pay(float price);

    Ref<MarketerData> _marketerData;
    Ref<InventoryData> _inventoryData;
    Ref<CoinsData> _coinsData;
    Ref<MarketerUpdatedEvent> _marketerUpdatedEvent;
    Ref<MarketControllerRuntimeSet> _marketControllerRuntimeSet;
    Ref<ArmyController> _armyController;
    /// Without one, nothing flies and the hero is paid at once.
    Ref<ResourcesSpender> _resourcesSpender;
};

/// (seller, its new state)
struct MarketerUpdatedEvent : GameEvent<Ref<MarketerController>, MarketerController::STATE> {
    static void Describe(Type<MarketerUpdatedEvent>& type) {
        DescribeChannel(type, "Marketer.Event.MarketerUpdatedEvent");
    }
};

}  // namespace game
