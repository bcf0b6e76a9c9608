/*
 * Follows which tower a hero is at and announces arrival and departure. Once a tower is taken it
 * is kept until it is gone or out of reach, even if another comes nearer.
 */
#include "game/buildings/tower_defense_upgrader_controller.h"

namespace game {

void TowerDefenseUpgraderController::Describe(Type<TowerDefenseUpgraderController>& type) {
    type.Name("TowerDefenseUpgrader.Behaviour.TowerDefenseUpgraderController")
        .Base<EntityBehavior>()
        .Inject("_towerDefenseRuntimeSet", &TowerDefenseUpgraderController::_towerDefenseRuntimeSet)
        .Inject("_towerDefenseInRangeEvent", &TowerDefenseUpgraderController::_towerDefenseInRangeEvent);
}

void TowerDefenseUpgraderController::Update() {
    if (_state == STATE::OUT_OF_RANGE) {
        _currentTowerDefense = FindClosest();
        if (_currentTowerDefense) SetState(STATE::IN_RANGE);
    } else if (!_currentTowerDefense || !IsInRange(*_currentTowerDefense)) {
        Leave();
    }
}

void TowerDefenseUpgraderController::Leave() {
    // Announced before the tower is cleared, because the panel recognises its own tower by it.
    SetState(STATE::OUT_OF_RANGE);
    _currentTowerDefense = nullptr;
}

void TowerDefenseUpgraderController::SetState(STATE state) {
    // `exchange` hands back the old state, so a repeated `Leave` announces nothing.
    if (std::exchange(_state, state) != state) _towerDefenseInRangeEvent->Trigger(this, state);
}

}  // namespace game
