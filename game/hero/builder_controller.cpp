/*
 * Moves resources from a hero's inventory into the building site at which it stands. CanConsume
 * decides whether a kind may flow, DoConsume takes the units and returns how many, and
 * OnStateUpdated tells listeners such as BuilderAnimator. Running dry is announced late, while
 * other changes of state go out at once.
 */
#include "game/hero/builder_controller.h"

#include "core/toolkit/sequence.h"
#include "game/army/army_controller.h"
#include "game/economy/inventory_data.h"
#include "game/hero/resources_spender.h"

namespace game {

void BuilderData::Describe(Type<BuilderData>& type) {
    type.Name("Builder.Data.BuilderData")
        .Field("amountPerSeconds", &BuilderData::amountPerSeconds, AtLeast{0, "a count cannot be negative"})
        .Field("buildAnimInterval", &BuilderData::buildAnimInterval, AtLeast{0, "a time cannot be negative"})
        .Field("buildDelay", &BuilderData::buildDelay, AtLeast{0, "a time cannot be negative"});
}

void BuilderController::Describe(Type<BuilderController>& type) {
    type.Name("Builder.Behaviour.BuilderController")
        .Base<ResourcesConsumer>()
        .Field("_builderData", &BuilderController::_builderData)
        .Inject("_inventoryData", &BuilderController::_inventoryData)
        .Inject("_builderUpdatedEvent", &BuilderController::_builderUpdatedEvent)
        .Inject("_buildingControllerRuntimeSet", &BuilderController::_buildingControllerRuntimeSet)
        .Sibling("_armyController", &BuilderController::_armyController)
        .Sibling("_resourcesSpender", &BuilderController::_resourcesSpender);
}

void BuilderController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_builderData, "_builderData");
}

const GenericRuntimeSet<Ref<BuildingController>>& BuilderController::Set() const {
    return *_buildingControllerRuntimeSet;
}

bool BuilderController::CanConsume(const Ref<ResourceRewardData>& kind) const {
    const Ref<BuildingController>& site = CurrentConsumer();
    if (site->GetArmyData() != _armyController->GetArmyData()) return false;
    // Without a specific building any site of the army will do; with one, the others are refused
    // even while the hero stands at them.
    if (_specificBuildingToBuild && _specificBuildingToBuild != site) return false;
    // What a dead hero carried lies on the ground.
    if (!_armyController->GetHealth()->IsAlive()) return false;
    return _inventoryData->GetAmount(_armyController, kind) > 0;
}

float BuilderController::DoConsume(const Ref<ResourceRewardData>& kind, float amount) {
    const BuildingController& site = *CurrentConsumer();
    const std::string& name = site.GetBuildingData()->Name();
    // The same capped figure is spent and returned: if 50 units are asked for and the cap gives
    // 20, the caller hears 20.
    const float capped = _inventoryData->GetCapedAmount(this, kind, amount);
    if (_resourcesSpender) {
        // No callback is passed, unlike in a market sale, because nothing has to be paid when the
        // pieces arrive.
        _resourcesSpender->SpendResources(kind, name, capped, site.GetTransform().Position());
    } else {
        _inventoryData->Spend(this, kind, name, capped);
    }
    return capped;
}

void BuilderController::OnStateUpdated(STATE state) {
    // The exchange stores the new state and yields the old one, so _prevState is up to date on
    // both branches. CONSUME followed by FOUND_CONSUMER counts as running dry; IDLE followed by
    // FOUND_CONSUMER is an arrival and is announced at once.
    const bool ranDry = std::exchange(_prevState, state) == STATE::CONSUME && state == STATE::FOUND_CONSUMER;
    if (ranDry) {
        // Listeners are left with CONSUME for the length of the delay, so unless another state is
        // announced first, BuilderAnimator hammers on for one more second.
        Sequence::Run({this, &BuilderController::AnnounceNoResources}, NO_RESOURCE_DELAY);
    } else {
        _builderUpdatedEvent->Trigger(*this, this, state);
    }
}

void BuilderController::AnnounceNoResources() { _builderUpdatedEvent->Trigger(*this, this, STATE::FOUND_CONSUMER); }

}  // namespace game
