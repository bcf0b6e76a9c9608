/*
 * Sells a hero's resources to the market it stands at and pays the price into its purse. DoConsume
 * settles the units and the price at once. With a spender the money follows later, through
 * OnDelivered, the tossed coins and a delayed Pay; without one it is paid within the same call.
 * State changes go out as an event, which the price board listens to.
 */
#include "game/economy/marketer_controller.h"

#include "core/toolkit/sequence.h"
#include "game/army/army_controller.h"
#include "game/buildings/building_controller.h"
#include "game/economy/currency_data.h"
#include "game/economy/currency_reward.h"
#include "game/economy/inventory_data.h"
#include "game/hero/resources_spender.h"
#include "gameplay/effects/easing_transition_3d.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void MarketerData::Describe(Type<MarketerData>& type) {
    type.Name("Marketer.Data.MarketerData")
        .Field("amountPerSeconds", &MarketerData::amountPerSeconds, AtLeast{0, "a count cannot be negative"})
        .Field("coinsRewardAmount", &MarketerData::coinsRewardAmount, AtLeast{0, "a count cannot be negative"})
        .Field("coinsImpulseForce", &MarketerData::coinsImpulseForce, AtLeast{0, "a force cannot be negative"})
        .Field("coinsCollectDelay", &MarketerData::coinsCollectDelay, AtLeast{0, "a time cannot be negative"})
        .Field("tradeDelay", &MarketerData::tradeDelay, AtLeast{0, "a time cannot be negative"});
}

void MarketerController::Describe(Type<MarketerController>& type) {
    type.Name("Marketer.Behaviour.MarketerController")
        .Base<ResourcesConsumer<MarketController>>()
        .Inject("_marketerData", &MarketerController::_marketerData)
        .Inject("_inventoryData", &MarketerController::_inventoryData)
        .Inject("_coinsData", &MarketerController::_coinsData)
        .Inject("_marketerUpdatedEvent", &MarketerController::_marketerUpdatedEvent)
        .Inject("_marketControllerRuntimeSet", &MarketerController::_marketControllerRuntimeSet)
        .Sibling("_armyController", &MarketerController::_armyController)
        .Sibling("_resourcesSpender", &MarketerController::_resourcesSpender);
}

void MarketerController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_marketerData, "_marketerData");
    _coinsData->Init(this);
}

void MarketerController::OnStarted() { _coinsData->CallInitEvent(this); }

void MarketerController::OnStateUpdated(STATE state) { _marketerUpdatedEvent->Trigger(this, state); }

bool MarketerController::CanConsume(const Ref<ResourceRewardData>& kind) const {
    // A market that falls while the hero stands at it stays the current consumer.
    const MarketController& market = *CurrentConsumer();
    // The owner is read afresh from the building on the market's entity, so a market that changes
    // army stops buying at the next check. That entity must carry a BuildingController, as must
    // any market that is added.
    return market.IsActiveAndEnabled() &&
           market.GetEntity()->GetEntityBehavior<BuildingController>()->GetArmyData() ==
               _armyController->GetArmyData() &&
           _inventoryData->GetAmount(_armyController, kind) > 0;
}

float MarketerController::DoConsume(const Ref<ResourceRewardData>& kind, float amount) {
    const float taken = _inventoryData->GetCapedAmount(this, kind, amount);
    // Priced by the capped amount and not by the requested one: if the cap cuts 50 units to 30, a
    // rate of 0.5 gives 15.
    const float price = _coinsData->GetConversionRate(kind) * taken;
    if (!_resourcesSpender) {
        _inventoryData->Spend(this, kind, FROM_MARKET_NAME, taken);
        Pay(price);
        return taken;
    }
    // Kept for the callback, because by the time of delivery the hero may have walked on and
    // CurrentConsumer may name another market or none.
    const Ref<MarketController> market = CurrentConsumer();
    _resourcesSpender->SpendResources(
        kind, std::string(FROM_MARKET_NAME), taken, market->CollectResourcesTransform()->Position(),
        {this, [market, taken, price](MarketerController& self) { self.OnDelivered(market, taken, price); }});
    // Reports the units as taken now, although their price is paid only after the delivery.
    return taken;
}

void MarketerController::OnDelivered(const Ref<MarketController>& market, float units, float price) {
    // If the market is gone by then, no coins are tossed, but the seller still gets the price
    // after the collect delay alone.
    const float flight = market ? SpawnCoins(FloorToInt(units), *market) : 0;
    // Each coin waits for the collect delay and then flies, so the payment waits for the sum: a
    // delay of 0.5 and a flight of 0.4 seconds pay after 0.9.
    Sequence::Run({this, [price](MarketerController& self) { self.Pay(price); }},
                  flight + _marketerData->coinsCollectDelay);
}

float MarketerController::SpawnCoins(int amount, const MarketController& market) {
    const auto collect = [seller = Ref(this)](CurrencyReward& coin) {
        // The seller may be gone when the delay ends; the coin is then released for respawning
        // instead of flying to nobody.
        seller ? coin.Collect(seller) : coin.SetCanRespawn();
    };
    // The inner max keeps a setting of 0 from dividing by zero, and the outer one tosses a coin
    // even for a small sale. At 10 units a coin, 35 units toss 3 coins and 4 units toss 1.
    const int count = std::max(1, amount / std::max(1, _marketerData->coinsRewardAmount));
    for (int i = 0; i < count; ++i) {
        const Ref<CurrencyReward> coin = ObjectsPool::Instance()->GetAvailable(_coinsData->currencyRewardTemplate);
        // Running out of pooled coins costs the seller nothing, as Pay hands over the whole price
        // whatever their number.
        if (!coin) break;
        coin->TossFrom(market.GetTransform(), _marketerData->coinsImpulseForce, FROM_MARKET_NAME);
        Sequence::Run({coin, collect}, _marketerData->coinsCollectDelay);
    }
    // Read from the template, so the flight time is known even when no coin was tossed.
    return _coinsData->currencyRewardTemplate->EasingAsset()->moveDuration;
}

void MarketerController::Pay(float price) { _coinsData->Collect(this, FROM_MARKET_NAME, price); }

}  // namespace game
