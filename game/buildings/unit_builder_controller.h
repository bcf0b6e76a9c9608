#pragma once

#include <string>

#include "game/buildings/barracks_controller.h"
#include "game/common/a_range_item_checker.h"

namespace game {

class CharacterMover;
class ResourcesSpender;

struct UnitBuilderData : DataAsset {
    static void Describe(Type<UnitBuilderData>& type);

    /// Seconds that a hero must have been in range before it can buy.
    float unitBuildDelay = 1;
};

/// Tells whether a hero is at a barracks of its own, and pays for what it buys there.
class UnitBuilderController : public ARangeItemChecker<BarracksController> {
public:
    using STATE = UnitBuilderState;

    static void Describe(Type<UnitBuilderController>& type);

    STATE State() const { return _state; }
    void SetState(STATE state);
    /// Still set while `OUT_OF_RANGE` is being announced.
    const Ref<BarracksController>& CurrentBarracksController() const { return _currentBarracksController; }
    const Ref<UnitBuilderData>& GetUnitBuilderData() const { return _unitBuilderData; }
    const GenericRuntimeSet<Ref<BarracksController>>& Set() const override { return *_barracksControllerRuntimeSet; }

    /// The pieces fly to `target`, if the hero has a spender.
    void Spend(const Ref<ResourceRewardData>& resource, const std::string& fromName, const Vec3& target, float amount);

protected:
    void OnCreated() override;
    /// A hero that is taken off the field leaves its barracks too.
    void OnDeactivated() override { Leave(); }

private:
    void Update() override;
    bool CanUse(const Ref<BarracksController>& barracks) const;
    void Leave();

    Ref<UnitBuilderData> _unitBuilderData;
    Ref<BarracksControllerRuntimeSet> _barracksControllerRuntimeSet;
    Ref<InventoryData> _inventoryData;
    Ref<UnitBuilderUpdateEvent> _unitBuilderUpdateEvent;
    Ref<CharacterMover> _characterMover;
    /// Optional.
    Ref<ResourcesSpender> _resourcesSpender;

    Ref<ArmyController> _armyController;
    Ref<BarracksController> _currentBarracksController;
    double _inRangeStartTime = 0;
    STATE _state = STATE::OUT_OF_RANGE;
};

}  // namespace game
