#include "game/buildings/tower_defense_ui.h"

#include "game/army/army_controller.h"
#include "game/economy/currency_data.h"
#include "game/hero/player_controller.h"
#include "game/ui/generic_buy_button.h"
#include "gameplay/effects/tween_helper.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.2f;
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
void TowerDefenseUIItem<TPrice, TValue>::Init(Table& table, const Ref<EntityBehavior>& key) {
    _upgradableData = &table;
    _entityBehavior = key;
    table.Register(*key);
    Display();
}

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::Display() {
    if (!_upgradableData) return;
    if (_upgradableData->IsMaxlevel(*_entityBehavior)) {
        _buyButton->Display(BuyableItem{.title = "MAX"});
    } else {
        _buyButton->Display(_upgradableData->GetBuyableItem(*_entityBehavior, {this, &TowerDefenseUIItem::BuyCalback}));
    }
    _nameText->SetText(_upgradableData->GetDescription(*_entityBehavior));
    _icon->SetSprite(_upgradableData->icon);
}

template <class TPrice, class TValue>
void TowerDefenseUIItem<TPrice, TValue>::BuyCalback() {
    CurrencyData& coins = *_buyButton->Currency();
    const Ref<EntityBehavior> player = coins.PlayerEntityBehavior();
    const TPrice price = _upgradableData->GetUpgrade(*_entityBehavior).price;
    if (!player || !coins.CanBuy(player, price)) return;
    coins.Spend(player, SPEND_SOURCE, price);
    _upgradableData->IncLevel(*_entityBehavior);
    Display();
}

template class TowerDefenseUIItem<int, int>;
template class TowerDefenseUIItem<int, float>;

void DamageUpgradeItem::Describe(Type<DamageUpgradeItem>& type) {
    type.Name("Building.UI.DamageUpgradeItem").Base<TowerDefenseUIItem>();
}

void FirerateUpgradeItem::Describe(Type<FirerateUpgradeItem>& type) {
    type.Name("Building.UI.FirerateUpgradeItem").Base<TowerDefenseUIItem>();
}

void TowerDefenseUI::Describe(Type<TowerDefenseUI>& type) {
    type.Name("Building.UI.TowerDefenseUI")
        .Base<EntityBehavior>()
        .Sibling("_damageUpgradeItem", &TowerDefenseUI::_damageUpgradeItem)
        .Sibling("_firerateUpgradeItem", &TowerDefenseUI::_firerateUpgradeItem)
        .Field("_canvasGroup", &TowerDefenseUI::_canvasGroup)
        .Inject("_towerDefenseInRangeEvent", &TowerDefenseUI::_towerDefenseInRangeEvent);
}

void TowerDefenseUI::OnCreated() {
    EntityBehavior::OnCreated();
    _towerDefense = GetEntity()->GetEntityBehavior<TowerDefense>();
    Require(_towerDefense, "towerDefense component");
    Require(_damageUpgradeItem, "_damageUpgradeItem");
    Require(_firerateUpgradeItem, "_firerateUpgradeItem");
    Require(_canvasGroup, "_canvasGroup");

    Listen(_towerDefenseInRangeEvent, &TowerDefenseUI::OnInRange);
    _canvasGroup->SetAlpha(0);
    SetUsable(false);
}

void TowerDefenseUI::OnStarted() {
    TowerDefenseData& data = *_towerDefense->GetTowerDefenseData();
    _damageUpgradeItem->Init(data.damage, this);
    _firerateUpgradeItem->Init(data.fireRate, this);
}

void TowerDefenseUI::OnInRange(Ref<TowerDefenseUpgraderController> hero, TowerDefenseUpgraderController::STATE state) {
    const Entity& entity = *hero->GetEntity();
    if (hero->CurrentTowerDefense() != _towerDefense || !entity.GetEntityBehavior<PlayerController>()) return;
    const Ref<ArmyData>& owner = _towerDefense->GetBuildingController()->GetArmyData();
    if (entity.GetEntityBehavior<ArmyController>()->GetArmyData() != owner) return;

    const bool present = state == TowerDefenseUpgraderController::STATE::IN_RANGE;
    FadeTo(*_canvasGroup, present ? 1 : 0, FADE_SECONDS);
    SetUsable(present);
    if (!present) return;
    _damageUpgradeItem->Display();
    _firerateUpgradeItem->Display();
}

void TowerDefenseUI::SetUsable(bool usable) {
    _canvasGroup->SetInteractable(usable);
    _canvasGroup->SetBlocksRaycasts(usable);
}

}  // namespace game
