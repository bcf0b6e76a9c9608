#pragma once

#include "game/buildings/tower_defense.h"
#include "game/common/a_range_item_checker.h"

namespace game {

struct TowerDefenseInRangeEvent;

/// Tells when a hero reaches a tower, anybody's, and when it leaves.
class TowerDefenseUpgraderController : public ARangeItemChecker<TowerDefense> {
public:
    enum class STATE { OUT_OF_RANGE, IN_RANGE };

    static void Describe(Type<TowerDefenseUpgraderController>& type);

    STATE State() const { return _state; }
    /// Still set while `OUT_OF_RANGE` is being announced.
    const Ref<TowerDefense>& CurrentTowerDefense() const { return _currentTowerDefense; }
    const GenericRuntimeSet<Ref<TowerDefense>>& Set() const override { return *_towerDefenseRuntimeSet; }

protected:
    /// A hero that is taken off the field leaves its tower too.
    void OnDeactivated() override { Leave(); }

private:
    void Update() override;
    void SetState(STATE state);
    void Leave();

    Ref<TowerDefenseRuntimeSet> _towerDefenseRuntimeSet;
    Ref<TowerDefenseInRangeEvent> _towerDefenseInRangeEvent;

    Ref<TowerDefense> _currentTowerDefense;
    STATE _state = STATE::OUT_OF_RANGE;
};

struct TowerDefenseInRangeEvent
    : GameEvent<Ref<TowerDefenseUpgraderController>, TowerDefenseUpgraderController::STATE> {
    static void Describe(Type<TowerDefenseInRangeEvent>& type) {
        DescribeChannel(type, "TowerDefenseUpgrader.Events.TowerDefenseInRangeEvent");
    }
};

}  // namespace game
