/*
 * Tells when a hero may buy units at a barracks of its own army. `Update` takes the closest usable
 * barracks, then moves between `IN_RANGE` and `CAN_BUY` depending on how long the hero has been
 * there and whether it stands still, and `Leave` ends the visit. `Spend` is separate from this and
 * pays for things.
 */
#include "game/buildings/unit_builder_controller.h"

#include "game/army/army_controller.h"
#include "game/economy/inventory_data.h"
#include "game/hero/character_mover.h"
#include "game/hero/resources_spender.h"

namespace game {
namespace {

/// A hero whose squared speed is no more than this stands still.
constexpr float STILL_SQR_SPEED = 0.1f;

}  // namespace

void UnitBuilderData::Describe(Type<UnitBuilderData>& type) {
    type.Name("UnitBuilder.Data.UnitBuilderData")
        .Field("unitBuildDelay", &UnitBuilderData::unitBuildDelay, AtLeast{0, "a time cannot be negative"});
}

void UnitBuilderController::Describe(Type<UnitBuilderController>& type) {
    type.Name("UnitBuilder.Behaviour.UnitBuilderController")
        .Base<EntityBehavior>()
        .Inject("_unitBuilderData", &UnitBuilderController::_unitBuilderData)
        .Inject("_barracksControllerRuntimeSet", &UnitBuilderController::_barracksControllerRuntimeSet)
        .Inject("_inventoryData", &UnitBuilderController::_inventoryData)
        .Inject("_unitBuilderUpdateEvent", &UnitBuilderController::_unitBuilderUpdateEvent)
        .Sibling("_characterMover", &UnitBuilderController::_characterMover)
        .Sibling("_resourcesSpender", &UnitBuilderController::_resourcesSpender);
}

void UnitBuilderController::OnCreated() {
    EntityBehavior::OnCreated();
    _armyController = GetEntity()->GetEntityBehavior<ArmyController>();
}

void UnitBuilderController::Update() {
    // Asks whether a barracks was taken, not whether it can still be used; one that has become
    // unusable goes on to `Leave`, so that the departure is announced.
    if (!_currentBarracksController.WasSet()) {
        const Ref<BarracksController> closest = FindClosest();
        // Only the closest barracks is tried. If it is unfinished or belongs to another army, the
        // hero stays out of range.
        if (!CanUse(closest)) return;
        _currentBarracksController = closest;
        // Moving about does not restart this clock. With a delay of 1 second, a hero who walks
        // around in range for 3 seconds can buy as soon as it stops.
        _inRangeStartTime = Time::Now();
        return SetState(STATE::IN_RANGE);
    }
    if (!CanUse(_currentBarracksController) || !IsInRange(*_currentBarracksController)) return Leave();

    const bool waited = Time::Now() - _inRangeStartTime >= _unitBuilderData->unitBuildDelay;
    // The limit is a squared length, so the direction may be up to about 0.316 long.
    const bool still = SqrLength(_characterMover->Direction()) <= STILL_SQR_SPEED;
    // Moving again takes the hero back to `IN_RANGE`.
    SetState(waited && still ? STATE::CAN_BUY : STATE::IN_RANGE);
}

bool UnitBuilderController::CanUse(const Ref<BarracksController>& barracks) const {
    // The null test comes first, since `FindClosest` may come back empty. A dead hero can use no
    // barracks, so dying ends a visit too.
    if (!barracks || !_armyController->GetHealth()->IsAlive()) return false;
    const BuildingController& building = *barracks->GetBuildingController();
    return building.Completed() && building.GetArmyData() == _armyController->GetArmyData();
}

void UnitBuilderController::Leave() {
    // The barracks is still set while the departure is announced.
    SetState(STATE::OUT_OF_RANGE);
    _currentBarracksController = nullptr;
}

void UnitBuilderController::SetState(STATE state) {
    // `Update` calls this on every frame of a visit, so only a real change of state may trigger
    // the event.
    if (std::exchange(_state, state) != state) _unitBuilderUpdateEvent->Trigger(this, state);
}

void UnitBuilderController::Spend(const Ref<ResourceRewardData>& resource, const std::string& fromName,
                                  const Vec3& target, float amount) {
    // The spender is optional. Without one the inventory is charged directly and `target` goes
    // unused.
    if (_resourcesSpender) {
        _resourcesSpender->SpendResources(resource, fromName, amount, target);
    } else {
        _inventoryData->Spend(this, resource, fromName, amount);
    }
}

}  // namespace game
