#pragma once

#include "engine/ui/image.h"
#include "game/economy/currency_data.h"
#include "game/economy/currency_reward.h"

namespace gameplay {
class CollectedMoney3DAnimator;
}

namespace game {

class AmountTweener;

/// The player's coin counter, into which the coins from the market fly.
class CoinsUI : public Component {
public:
    static void Describe(Type<CoinsUI>& type);

protected:
    void OnCreated() override;

private:
    void OnInit(Ref<CurrencyData> currency, Ref<EntityBehavior> owner);
    void OnUpdated(Ref<CurrencyData> currency, Ref<EntityBehavior> owner, int amount);
    void OnRewardCollected(Ref<EntityBehavior> collector, Ref<CurrencyReward> coin);

    Ref<Image> _icon;
    Ref<CollectedMoney3DAnimator> _collectedMoney3DAnimator;
    Ref<AmountTweener> _amountTweener;
    Ref<CoinsData> _coinsData;
    Ref<CurrencyUpdatedEvent> _currencyUpdatedEvent;
    Ref<CurrencyInitEvent> _currencyInitEvent;
    Ref<CurrencyRewardCollectedEvent> _currencyRewardCollectedEvent;

    int _currentAmount = 0;
};

}  // namespace game
