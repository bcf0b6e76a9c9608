/*
 * Each Update keeps hold of one resource node and starts a stroke at it whenever the interval has
 * run out. Starting a stroke only stamps the time and raises the start event; nothing is taken
 * from the node at that point. The harvest itself waits for the hit event, which comes back once
 * the animation reaches its hit frame. Without an animator that answers the start event, strokes
 * would begin but yield nothing.
 */
#include "game/hero/harverster_controller.h"

#include "engine/system/time.h"
#include "game/resources/resource_controller.h"

namespace game {

void HarvestData::Describe(Type<HarvestData>& type) {
    type.Name("Harvester.Data.HarvestData")
        .Field("harvestAmount", &HarvestData::harvestAmount, AtLeast{0, "a count cannot be negative"})
        .Field("harverstInterval", &HarvestData::harverstInterval, AtLeast{0, "a time cannot be negative"});
}

void HarversterController::Describe(Type<HarversterController>& type) {
    type.Name("Harvester.Behaviour.HarversterController")
        .Base<EntityBehavior>()
        .Field("_harvestData", &HarversterController::_harvestData)
        .Inject("resourcesControllerIngameSet", &HarversterController::resourcesControllerIngameSet)
        .Inject("_harvesterStartHarvestEvent", &HarversterController::_harvesterStartHarvestEvent)
        .Inject("_harvesterHitEvent", &HarversterController::_harvesterHitEvent)
        .Inject("_deathEvent", &HarversterController::_deathEvent);
}

void HarversterController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_harvestData, "_harvestData");
    _priorityLocker.Init(*this, *this);
    Listen(_harvesterHitEvent, &HarversterController::OnHitFrame);
    Listen(_deathEvent, &HarversterController::OnDeath);
}

const GenericRuntimeSet<Ref<ResourceController>>& HarversterController::Set() const {
    return *resourcesControllerIngameSet;
}

void HarversterController::Update() {
    // A reference to the field, so assigning `node` below changes the target that OnHitFrame
    // strikes.
    Ref<ResourceController>& node = _currentResourceController;
    // `WasSet`, since a node that has been destroyed must be let go of like one that has been felled.
    if (!node.WasSet()) {
        node = FindClosest();
        if (!node) return;
        if (_priorityLocker.RequestLock()) {
            _state = STATE::HARVESING;
            StartStroke();
        }
    }
    // The unset test comes first because the other two dereference the node. Walking out of range
    // or felling the node both end here, which frees the lock and lets the next Update search
    // again.
    if (!node || !IsInRange(*node) || !node->IsAlive()) {
        _priorityLocker.ReleaseLock();
        node = nullptr;
        // With an interval of 2, a stroke begun at 10.0 is followed by one in the first Update at
        // or after 12.0.
        _state = STATE::IDLE;
    } else if (Time::Now() - _lastHarvestTime >= _harvestData->harverstInterval) {
        StartStroke();
    }
}

void HarversterController::StartStroke() {
    _lastHarvestTime = Time::Now();
    _harvesterStartHarvestEvent->Trigger(*this, this);
}

void HarversterController::OnHitFrame() {
    // The hit frame comes later than the start of the stroke, so the node may have been let go
    // meanwhile. The blow then does nothing.
    if (_currentResourceController) _currentResourceController->Harvest(_harvestData->harvestAmount, this);
}

}  // namespace game
