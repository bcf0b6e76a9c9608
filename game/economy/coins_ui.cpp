/*
 * Keeps one displayed number in step with the player's spendable coins. OnCreated attaches the
 * four handlers, which ignore heroes other than the player's; the two currency handlers also
 * ignore other currencies. Balance events set or tween the number, and _currentAmount carries the
 * last target from one event to the next. A collected reward only starts the flying coin and
 * leaves the number alone.
 */
#include "game/economy/coins_ui.h"

#include "game/army/army_controller.h"
#include "game/hero/player_controller.h"
#include "game/ui/amount_tweener.h"
#include "gameplay/effects/collected_money_3d_animator.h"

namespace game {

void CoinsUI::Describe(Type<CoinsUI>& type) {
    type.Name("Currency.UI.CoinsUI")
        .Field("_icon", &CoinsUI::_icon)
        .Sibling("_collectedMoney3DAnimator", &CoinsUI::_collectedMoney3DAnimator)
        .Sibling("_amountTweener", &CoinsUI::_amountTweener)
        .Inject("_coinsData", &CoinsUI::_coinsData)
        .Inject("_currencyUpdatedEvent", &CoinsUI::_currencyUpdatedEvent)
        .Inject("_currencyInitEvent", &CoinsUI::_currencyInitEvent)
        .Inject("_currencyRewardCollectedEvent", &CoinsUI::_currencyRewardCollectedEvent)
        .Inject("_armyControllerKilledEvent", &CoinsUI::_armyControllerKilledEvent);
}

void CoinsUI::OnCreated() {
    Listen(_currencyUpdatedEvent, &CoinsUI::OnUpdated);
    Listen(_currencyInitEvent, &CoinsUI::OnInit);
    Listen(_currencyRewardCollectedEvent, &CoinsUI::OnRewardCollected);
    Listen(_armyControllerKilledEvent, &CoinsUI::OnHeroKilled);
    _icon->SetSprite(_coinsData->icon);
}

void CoinsUI::OnInit(Ref<CurrencyData> currency, Ref<EntityBehavior> owner) {
    if (currency != _coinsData || !PlayerController::IsPlayer(owner)) return;
    _currentAmount = Balance(currency, owner);
    _amountTweener->ForceAmount(_currentAmount, false);
}

void CoinsUI::OnUpdated(Ref<CurrencyData> currency, Ref<EntityBehavior> owner, int /*amount*/) {
    if (currency != _coinsData || !PlayerController::IsPlayer(owner)) return;
    const int balance = Balance(currency, owner);
    // The exchange yields the old target as the start and stores the new one: at 10 with a balance
    // of 15, the tween runs from 10 to 15 and _currentAmount becomes 15.
    _amountTweener->StartTween(std::exchange(_currentAmount, balance), balance, 0);
}

int CoinsUI::Balance(const Ref<CurrencyData>& currency, const Ref<EntityBehavior>& owner) const {
    // Floored, so 11.6 reads 11 and the counter does not show a coin that cannot be spent.
    return FloorToInt(currency->Spendable(owner));
}

void CoinsUI::OnHeroKilled(Ref<ArmyController> hero) {
    if (!PlayerController::IsPlayer(hero)) return;
    // Clears the display, not the stored balance. The next tween then starts at 0.
    _currentAmount = 0;
    _amountTweener->ForceAmount(0, false);
}

void CoinsUI::OnRewardCollected(Ref<EntityBehavior> collector, Ref<CurrencyReward> coin) {
    if (!PlayerController::IsPlayer(collector)) return;
    _collectedMoney3DAnimator->asset = coin->EasingAsset();
    _collectedMoney3DAnimator->Animate(coin->GetTransform(), _icon->GetTransform(), 1);
}

}  // namespace game
