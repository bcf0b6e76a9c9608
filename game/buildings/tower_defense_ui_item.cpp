/*
 * Draws one upgrade row and carries out its purchase. `Init` stores the asset, the function that
 * picks the table and the key for the levels; `Display` and `BuyCalback` then look the table up
 * through them each time. A purchase ends in `Display`, which makes the next offer.
 */
#include "game/buildings/tower_defense_ui_item.h"

#include "game/buildings/tower_defense_data.h"
#include "game/economy/currency_data.h"
#include "game/ui/generic_buy_button.h"

namespace game {
namespace {

/// What analytics is told the coins went on.
constexpr std::string_view SPEND_SOURCE = "TowerUpgrade";

}  // namespace

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::Describe(Type<TowerDefenseUIItem>& type) {
    type.Generic("Building.UI.TowerDefenseUIItem")
        .Field("_buyButton", &TowerDefenseUIItem::_buyButton)
        .Field("_icon", &TowerDefenseUIItem::_icon)
        .Field("_nameText", &TowerDefenseUIItem::_nameText);
}

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::Init(const Ref<TowerDefenseData>& data, TableOf tableOf,
                                              const Ref<EntityBehavior>& key) {
    _towerDefenseData = data;
    _tableOf = tableOf;
    _entityBehavior = key;
    // Comes before `Display`, which asks the table for this key's level.
    tableOf(*data).Register(*key);
    Display();
}

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::Display() {
    // Until `Init` has run there is no table to show.
    if (!_towerDefenseData) return;
    const Table& table = _tableOf(*_towerDefenseData);
    if (table.IsMaxlevel(*_entityBehavior)) {
        // Only the title is set: at the last level there is neither a price nor a callback.
        _buyButton->Display(BuyableItem{.title = "MAX"});
    } else {
        _buyButton->Display(table.GetBuyableItem(*_entityBehavior, {this, &TowerDefenseUIItem::BuyCalback}));
    }
    _nameText->SetText(table.GetDescription(*_entityBehavior));
    _icon->SetSprite(table.icon);
}

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::BuyCalback() {
    CurrencyData& coins = *_buyButton->Currency();
    const Ref<EntityBehavior> player = coins.PlayerEntityBehavior();
    Table& table = _tableOf(*_towerDefenseData);
    // Read before `IncLevel`, since afterwards the same call would answer for the next level. It
    // is the entry whose price the offer showed.
    const TPrice price = table.GetUpgrade(*_entityBehavior).price;
    // Coins are checked at the click, as the balance may have changed since the row was drawn.
    if (!player || !coins.CanBuy(player, price)) return;
    coins.Spend(player, SPEND_SOURCE, price);
    table.IncLevel(*_entityBehavior);
    Display();
}

// The member functions are defined in this file and the header declares these instances `extern`,
// so another pair of types needs a line in both places.
template class TowerDefenseUIItem<int, int>;
template class TowerDefenseUIItem<int, float>;

void DamageUpgradeItem::Describe(Type<DamageUpgradeItem>& type) {
    type.Name("Building.UI.DamageUpgradeItem").Base<TowerDefenseUIItem>();
}

void FirerateUpgradeItem::Describe(Type<FirerateUpgradeItem>& type) {
    type.Name("Building.UI.FirerateUpgradeItem").Base<TowerDefenseUIItem>();
}

}  // namespace game
