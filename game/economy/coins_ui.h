/*
 * Declares a component that turns four injected events into a coin number and a coin animation,
 * reading balances from the currency asset and not from the event.
 */
#pragma once

#include "engine/ui/image.h"
#include "game/economy/currency_data.h"
#include "game/economy/currency_reward.h"

namespace gameplay {
class CollectedMoney3DAnimator;
}

namespace game {

class AmountTweener;
class ArmyController;
struct ArmyControllerKilledEvent;

/// The player's coin counter, into which the coins from the market fly. A dead hero has none.
class CoinsUI : public Component {
public:
    static void Describe(Type<CoinsUI>& type);

protected:
    void OnCreated() override;

private:
    void OnInit(Ref<CurrencyData> currency, Ref<EntityBehavior> owner);
    // The amount has no sign and may be collected, spent or set, so it cannot be added to the
    // shown number.
    void OnUpdated(Ref<CurrencyData> currency, Ref<EntityBehavior> owner, int amount);
    void OnRewardCollected(Ref<EntityBehavior> collector, Ref<CurrencyReward> coin);
    void OnHeroKilled(Ref<ArmyController> hero);
    // Whole coins, and 0 for a fallen hero. Throws if the owner is not registered.
    int Balance(const Ref<CurrencyData>& currency, const Ref<EntityBehavior>& owner) const;

    Ref<Image> _icon;
    Ref<CollectedMoney3DAnimator> _collectedMoney3DAnimator;
    Ref<AmountTweener> _amountTweener;
    Ref<CoinsData> _coinsData;
    Ref<CurrencyUpdatedEvent> _currencyUpdatedEvent;
    Ref<CurrencyInitEvent> _currencyInitEvent;
    Ref<CurrencyRewardCollectedEvent> _currencyRewardCollectedEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;

    // The last target given to the tweener.
    int _currentAmount = 0;
};

}  // namespace game
