/*
 * Shows and hides a tower's upgrade panel as heroes come and go. `OnCreated` finds the tower on
 * the same entity and hides the panel, `OnStarted` gives each row its table, and from then on
 * `OnInRange` drives everything: it filters the announcements, fades the panel and redraws the
 * rows.
 */
#include "game/buildings/tower_defense_ui.h"

#include "game/army/army_controller.h"
#include "game/hero/player_controller.h"
#include "gameplay/effects/tween_helper.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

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
    const Ref<TowerDefenseData>& data = _towerDefense->GetTowerDefenseData();
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // `TableOf`.
    _damageUpgradeItem->Init(
        data, [](TowerDefenseData& tower) -> UpgradableData<int, int>& { return tower.damage; }, this);
    _firerateUpgradeItem->Init(
        data, [](TowerDefenseData& tower) -> UpgradableData<int, float>& { return tower.fireRate; }, this);
}

void TowerDefenseUI::OnInRange(Ref<TowerDefenseUpgraderController> hero, TowerDefenseUpgraderController::STATE state) {
    const Entity& entity = *hero->GetEntity();
    // Announcements about other towers and from heroes without a `PlayerController` are ignored.
    // The hero must still name this tower when it announces that it is leaving, or the panel would
    // stay open.
    if (hero->CurrentTowerDefense() != _towerDefense || !entity.GetEntityBehavior<PlayerController>()) return;
    const Ref<ArmyData>& owner = _towerDefense->GetBuildingController()->GetArmyData();
    if (entity.GetEntityBehavior<ArmyController>()->GetArmyData() != owner) return;

    const bool present = state == TowerDefenseUpgraderController::STATE::IN_RANGE;
    FadeTo(*_canvasGroup, present ? 1 : 0, FADE_SECONDS);
    // Input changes at once and does not wait for the fade, so a panel that is fading out takes no
    // more clicks.
    SetUsable(present);
    if (!present) return;
    // Redrawn on each arrival, because levels may have changed since the last one.
    _damageUpgradeItem->Display();
    _firerateUpgradeItem->Display();
}

void TowerDefenseUI::SetUsable(bool usable) {
    _canvasGroup->SetInteractable(usable);
    // When this is off, clicks pass through the invisible panel to whatever lies behind it.
    _canvasGroup->SetBlocksRaycasts(usable);
}

}  // namespace game
