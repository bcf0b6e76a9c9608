/*
 * Keeps a buy button in step with what the player can pay. Display stores the offer and works out
 * label, price sprite and lock from it, and the currency and hero-death events call it again with
 * the stored offer. A click on an open button runs the offer's callback, and a click on a locked
 * one raises the shared NotEnoughCoins event.
 */
#include "game/ui/generic_buy_button.h"

#include <fmt/format.h>
#include "engine/engine.h"
#include "game/army/army_controller.h"
#include "game/ui/big_number_displayer.h"

namespace game {

namespace {

struct BuyButtonEvents {
    Event<> notEnoughCoins;
};

}  // namespace

void GenericBuyButton::Describe(Type<GenericBuyButton>& type) {
    type.Name("Framework.UI.CustomButton.GenericBuyButton")
        .Inject("_currencyData", &GenericBuyButton::_currencyData)
        .Inject("_currencyUpdatedEvent", &GenericBuyButton::_currencyUpdatedEvent)
        .Inject("_currencyInitEvent", &GenericBuyButton::_currencyInitEvent)
        .Inject("_armyControllerKilledEvent", &GenericBuyButton::_armyControllerKilledEvent)
        .Field("currencySpriteIndex", &GenericBuyButton::currencySpriteIndex)
        .Field("currencySpriteIndexNotInteractable", &GenericBuyButton::currencySpriteIndexNotInteractable);
}

Event<>& GenericBuyButton::NotEnoughCoins() { return Engine::Slot<BuyButtonEvents>().notEnoughCoins; }

void GenericBuyButton::OnCreated() {
    const Ref<AnimButton> button = GetButton();
    Require(button, "AnimButton");
    button->clickEvent.AddListener({this, &GenericBuyButton::OnClick});
    button->clickNotInteractableEvent.AddListener({this, [](GenericBuyButton&) { NotEnoughCoins().Invoke(); }});
    Listen(_currencyUpdatedEvent, &GenericBuyButton::OnCurrencyUpdated);
    Listen(_currencyInitEvent, &GenericBuyButton::OnCurrencyChanged);
    // This event is optional: without it, a hero's death does not by itself refresh the button.
    if (_armyControllerKilledEvent) Listen(_armyControllerKilledEvent, &GenericBuyButton::OnHeroKilled);
}

void GenericBuyButton::Display(std::optional<BuyableItem> item) {
    _buyableItem = std::move(item);
    const Ref<AnimButton> button = GetButton();
    const Ref<Text> label = button->GetText();
    // An empty offer clears the label and locks the button. The event handlers then leave it alone
    // until the next offer is displayed.
    if (!_buyableItem) {
        if (label) label->SetText("");
        button->SetInteractable(false);
        return;
    }
    if (!label) return;

    // The callback is tested first, so the currency is not asked about an offer without one. A
    // free offer still needs a registered player who passes CanBuy with 0.
    const bool onSale = _buyableItem->buyCallback && CanAfford(_buyableItem->price);
    button->SetInteractable(onSale);
    std::string text = _buyableItem->title;
    // A price of 0 or less shows the title alone, with no amount and no sprite.
    if (_buyableItem->price > 0) {
        text += fmt::format("\n\r{}<sprite={}>", BigNumberDisplayer::Display(_buyableItem->price),
                            onSale ? currencySpriteIndex : currencySpriteIndexNotInteractable);
    }
    label->SetText(std::move(text));
}

bool GenericBuyButton::CanAfford(int price) const {
    const Ref<EntityBehavior>& player = _currencyData->PlayerEntityBehavior();
    // CanBuy is asked only about a registered player; an unregistered one can afford nothing.
    return _currencyData->IsRegistered(player) && _currencyData->CanBuy(player, static_cast<float>(price));
}

void GenericBuyButton::OnCurrencyChanged(Ref<CurrencyData> currency, Ref<EntityBehavior> owner) {
    // Only the player's own balance in this button's currency matters here. Display takes its
    // argument by value, so it works on a copy and can overwrite the stored offer.
    if (_buyableItem && currency == _currencyData && SameEntity(owner, currency->PlayerEntityBehavior()))
        Display(_buyableItem);
}

void GenericBuyButton::OnCurrencyUpdated(Ref<CurrencyData> currency, Ref<EntityBehavior> owner, int) {
    OnCurrencyChanged(currency, owner);
}

void GenericBuyButton::OnHeroKilled(Ref<ArmyController> hero) {
    if (_buyableItem && SameEntity(hero, _currencyData->PlayerEntityBehavior())) Display(_buyableItem);
}

// The callback is called without a test, because Display enables the button only for an offer that
// has one.
void GenericBuyButton::OnClick() const {
    // A copy, since a purchase puts the next offer on the button.
    if (const std::optional<BuyableItem> item = _buyableItem) item->buyCallback(*item);
}

}  // namespace game
