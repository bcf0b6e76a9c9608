/*
 * Ties a hero to its army. On creation it places the formation's anchors, enters the hero in the
 * army set and starts to listen; on start it takes over soldiers that are already in the army.
 * From then on the added and removed events drive the soldier count, the count picks the range
 * step, and a change of step is announced to others. The formation itself belongs to ArmyData,
 * which outlives the hero, so a successor finds the slots still filled.
 */
#include "game/army/army_controller.h"

#include "game/army/army_runtime_set.h"
#include "game/hero/character_mover.h"
#include "game/units/unit_controller.h"

namespace game {

// Null for an entity that is neither hero nor soldier, so callers have to check.
Ref<ArmyData> ArmyOf(const Entity& fighter) {
    if (const auto hero = fighter.GetEntityBehavior<ArmyController>()) return hero->GetArmyData();
    // A soldier's own army, since its commander may be dead.
    if (const auto soldier = fighter.GetEntityBehavior<UnitController>()) return soldier->GetArmyData();
    return nullptr;
}

// False for a soldier, dead or alive, as it has no ArmyController.
bool IsFallenHero(const Entity& hero) {
    const auto commander = hero.GetEntityBehavior<ArmyController>();
    return commander && !commander->GetHealth()->IsAlive();
}

void ArmyController::Describe(Type<ArmyController>& type) {
    type.Name("Army.Behaviour.ArmyController")
        .Base<EntityBehavior>()
        .Field("_armyData", &ArmyController::_armyData)
        .Inject("rangeData", &ArmyController::rangeData)
        .Inject("_armyRuntimeSet", &ArmyController::_armyRuntimeSet)
        .Field("_characterSkinnedMeshRenderer", &ArmyController::_characterSkinnedMeshRenderer)
        .Sibling("_characterEntity", &ArmyController::_characterEntity)
        .Sibling("_characterMover", &ArmyController::_characterMover)
        .Sibling("_health", &ArmyController::_health)
        .Field("_transformFormations", &ArmyController::_transformFormations)
        .Inject("_unitAddedEvent", &ArmyController::_unitAddedEvent)
        .Inject("_unitRemovedEvent", &ArmyController::_unitRemovedEvent)
        .Inject("_armyControllerKilledEvent", &ArmyController::_armyControllerKilledEvent)
        .Inject("_armyRangeUpdatedEvent", &ArmyController::_armyRangeUpdatedEvent)
        .Inject("_deathEvent", &ArmyController::_deathEvent)
        .Method("DebugDoKill", &ArmyController::DebugDoKill)
        .Method("DebugDoHit", &ArmyController::DebugDoHit);
}

void ArmyController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_armyData, "_armyData");
    if (_transformFormations.empty()) {
        _transformFormations = GetSceneObject().GetComponentsInChildren<TransformFormation>();
    }
    // Needs the anchors gathered above, and throws if a block of the formation has none for its
    // kind of soldier.
    _armyData->armyFormations.Init(_transformFormations);
    _armyRuntimeSet->Add(_armyData, _characterEntity);
    _characterEntity->GetCharacterEntityRuntimeData().armyData = _armyData;

    Listen(_unitAddedEvent, &ArmyController::OnUnitAdded);
    Listen(_unitRemovedEvent, &ArmyController::OnUnitRemoved);
    Listen(_deathEvent, &ArmyController::OnDeath);
    UpdateCharacterMaterial();
}

void ArmyController::OnStarted() {
    // Soldiers can outlive their hero. Those still in the set get this one as commander, and the
    // part of it that turns to line up with.
    if (const auto* army = _armyRuntimeSet->GetArmy(_armyData)) {
        for (const Ref<CharacterEntity>& character : ArmyRuntimeSet::Characters(*army)) {
            const auto unit = character ? character->GetEntity()->GetEntityBehavior<UnitController>() : nullptr;
            // One that joined since this hero was created has been counted already.
            if (unit && unit->Commander() != this) unit->UpdateCommander(this, RotateTransform());
        }
    }
    UpdateRangeIfNeeded();
    // Raised outright, because the call above stays silent if arriving soldiers have already set
    // the step.
    _armyRangeUpdatedEvent->Trigger(*this, this);
}

void ArmyController::OnDestroyed() { RemoveFromArmySet(); }

Ref<Transform> ArmyController::RotateTransform() const { return _characterMover->RotateTransform(); }

// The step last applied, while GetCurrentRangeStep works it out from the count and so also answers
// before the start.
const RangeData::RangeStep* ArmyController::CurrentRangeStep() const {
    return _currentRangeStep < 0 ? nullptr : &rangeData->ranges.at(static_cast<std::size_t>(_currentRangeStep));
}

const RangeData::RangeStep& ArmyController::GetCurrentRangeStep() const {
    return rangeData->ranges.at(static_cast<std::size_t>(CurrentRangeStepIndex()));
}

// Searches from the back for the last step whose count is reached, so the steps must be in
// ascending order. With counts 0, 5 and 10, 7 soldiers give index 1. Below the first count it is
// still 0.
int ArmyController::CurrentRangeStepIndex() const {
    const auto& steps = rangeData->ranges;
    const auto reached =
        std::find_if(steps.rbegin(), steps.rend(), [&](const auto& step) { return step.count <= _unitsCount; });
    return reached == steps.rend() ? 0 : static_cast<int>(std::distance(reached, steps.rend())) - 1;
}

void ArmyController::UpdateRangeIfNeeded() {
    const int index = CurrentRangeStepIndex();
    if (index == _currentRangeStep) return;
    // Stored first, since CurrentRangeStep reads it. The squared range follows before the event,
    // so listeners already see the new values.
    _currentRangeStep = index;
    const RangeData::RangeStep& step = *CurrentRangeStep();
    _currentSqrRange = step.range * step.range;
    _armyRangeUpdatedEvent->Trigger(*this, this);
}

ArmyFormations::UnitsFormation* ArmyController::GetUnitTransform(const Ref<UnitData>& unitData) const {
    return _armyData->armyFormations.GetUnitTransform(unitData);
}

void ArmyController::RemoveFromArmySet() { _armyRuntimeSet->Remove(_armyData, _characterEntity); }

void ArmyController::UpdateCharacterMaterial() {
    if (!_characterSkinnedMeshRenderer) {
        _characterSkinnedMeshRenderer = GetSceneObject().GetComponentInChildren<SkinnedMeshRenderer>();
    }
    if (_characterSkinnedMeshRenderer) {
        // The army is its own key in its table for the hero's materials; without that entry the
        // lookup throws.
        _characterSkinnedMeshRenderer->SetMaterials(_armyData->GetMaterialsByData(_armyData));
    }
}

void ArmyController::DebugDoKill() {
    if (_health) _health->DecrementHp(_health->CurrentHp(), nullptr, {});
}

void ArmyController::DebugDoHit() {
    if (_health) _health->DecrementHp(_health->CurrentHp() / 2, nullptr, {});
}

void ArmyController::OnUnitAdded(Ref<UnitController> unit) {
    // Soldiers of other commanders are passed over, so _unitsCount stays this hero's own.
    if (unit->Commander() != this) return;
    ++_unitsCount;
    UpdateRangeIfNeeded();
    // A soldier whose kind has no block still counts towards the range; it just gets no slot.
    if (auto* block = GetUnitTransform(unit->GetUnitData())) _armyData->armyFormations.AddToUnitTransform(*block, unit);
}

void ArmyController::OnUnitRemoved(Ref<UnitController> unit) {
    // The soldier must still name its commander when this event is raised, or the count would not
    // go down.
    if (unit->Commander() != this) return;
    --_unitsCount;
    UpdateRangeIfNeeded();
    if (auto* block = GetUnitTransform(unit->GetUnitData())) {
        _armyData->armyFormations.RemoveFromUnitTransform(*block, unit);
    }
}

// Only announces the death. The hero is taken out of the army set in OnDestroyed.
void ArmyController::OnDeath() { _armyControllerKilledEvent->Trigger(this); }

}  // namespace game
