#pragma once

#include <optional>

#include "game/economy/currency_data.h"
#include "game/ui/anim_button.h"
#include "game/ui/buyable_item.h"

namespace game {

class ArmyController;
struct ArmyControllerKilledEvent;

/// Puts an offer on the `AnimButton` beside it, which can be pressed only while the player's coins cover the price.
class GenericBuyButton : public Component {
public:
    static void Describe(Type<GenericBuyButton>& type);

    /// A locked buy button was clicked, whichever it was.
    static Event<>& NotEnoughCoins();

    Ref<AnimButton> GetButton() const { return GetComponent<AnimButton>(); }
    const Ref<CurrencyData>& Currency() const { return _currencyData; }
    /// An offer without a callback, such as "MAX", stays locked.
    void Display(std::optional<BuyableItem> item);

protected:
    void OnCreated() override;

private:
    void OnCurrencyChanged(Ref<CurrencyData> currency, Ref<EntityBehavior> owner);
    void OnCurrencyUpdated(Ref<CurrencyData> currency, Ref<EntityBehavior> owner, int amount);
    /// A dead hero has nothing to spend.
    void OnHeroKilled(Ref<ArmyController> hero);
    bool CanAfford(int price) const;
    void OnClick() const;

    Ref<CurrencyData> _currencyData;
    Ref<CurrencyUpdatedEvent> _currencyUpdatedEvent;
    Ref<CurrencyInitEvent> _currencyInitEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;
    /// Into the label's sprites.
    int currencySpriteIndex = 0;
    int currencySpriteIndexNotInteractable = 0;

    std::optional<BuyableItem> _buyableItem;
};

}  // namespace game
