#pragma once

#include "engine/ui/canvas_group.h"
#include "game/buildings/tower_defense_ui_item.h"
#include "game/buildings/tower_defense_upgrader_controller.h"

namespace game {

/// A tower's upgrade panel, which fades in while the player's hero is at its own tower.
class TowerDefenseUI : public EntityBehavior {
public:
    static void Describe(Type<TowerDefenseUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnInRange(Ref<TowerDefenseUpgraderController> hero, TowerDefenseUpgraderController::STATE state);
    void SetUsable(bool usable);

    Ref<DamageUpgradeItem> _damageUpgradeItem;
    Ref<FirerateUpgradeItem> _firerateUpgradeItem;
    Ref<CanvasGroup> _canvasGroup;
    Ref<TowerDefenseInRangeEvent> _towerDefenseInRangeEvent;

    Ref<TowerDefense> _towerDefense;
};

}  // namespace game
