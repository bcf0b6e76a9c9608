/*
 * Sells soldiers to a hero at this barracks and sends them flying into their army's formation. A
 * buy event leads to `Build`, which takes the price and, after a delay, runs `Spawn`; a second
 * delay later `FinishSpawn` closes the purchase. `_currentlyBuilt` counts purchases between these
 * steps, so that overlapping ones share a single outro. Apart from this, the builder's state
 * events switch the camera for the player's own hero.
 */
#include "game/buildings/barracks_controller.h"

#include "core/toolkit/sequence.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/cameras/camera_manager.h"
#include "game/economy/inventory_data.h"
#include "game/hero/player_controller.h"
#include "game/match/in_game_spawner_root.h"
#include "game/units/unit_controller.h"
#include "gameplay/effects/animator_effect.h"
#include "gameplay/effects/forever_rotator_tween.h"
#include "gameplay/effects/rotator_tween.h"

namespace game {
namespace {

/// The share of its flight for which a new soldier tumbles. In the rest, it rights itself.
constexpr float TUMBLE_SHARE = 0.8f;

}  // namespace

void BarracksData::Describe(Type<BarracksData>& type) {
    type.Name("Building.Data.BarracksData")
        .Field("units", &BarracksData::units)
        .Field("buildRange", &BarracksData::buildRange, AtLeast{0, "a reach cannot be negative"});
}

void BarracksControllerRuntimeSet::Describe(Type<BarracksControllerRuntimeSet>& type) {
    type.Name("Building.Data.BarracksControllerRuntimeSet");
}

void BarracksController::Describe(Type<BarracksController>& type) {
    type.Name("Building.Behaviour.BarracksController")
        .Base<EntityBehavior>()
        .Field("_barracksData", &BarracksController::_barracksData)
        .Field("spawnUnitIntroEffects", &BarracksController::spawnUnitIntroEffects)
        .Field("_spawnUnitsOutroEffects", &BarracksController::_spawnUnitsOutroEffects)
        .Field("unitSpawnMoveData", &BarracksController::unitSpawnMoveData)
        .Field("_spawnRotationSpeed", &BarracksController::_spawnRotationSpeed)
        .Field("_spawnUnitAnimDelay", &BarracksController::_spawnUnitAnimDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_spawnOutroDelay", &BarracksController::_spawnOutroDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_spawnTransform", &BarracksController::_spawnTransform)
        .Field("_virtualCamera", &BarracksController::_virtualCamera)
        .Inject("_inGameSpawnerRoot", &BarracksController::_inGameSpawnerRoot)
        .Inject("_barracksControllerRuntimeSet", &BarracksController::_barracksControllerRuntimeSet)
        .Inject("_armyRuntimeSet", &BarracksController::_armyRuntimeSet)
        .Inject("_inventoryData", &BarracksController::_inventoryData)
        .Inject("_unitBuyEvent", &BarracksController::_unitBuyEvent)
        .Inject("_unitBuilderUpdateEvent", &BarracksController::_unitBuilderUpdateEvent)
        .Inject("_cameraSwitchEvent", &BarracksController::_cameraSwitchEvent)
        .Inject("_undoSwitchCameraEvent", &BarracksController::_undoSwitchCameraEvent);
}

// Fails early on a barracks that could not build: without a spawn point, flight data or units,
// creation stops before it joins the runtime set or listens to events.
void BarracksController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_spawnTransform, "_spawnTransform");
    if (!unitSpawnMoveData) ThrowMissing("_unitSpawnTravellerData");
    if (_barracksData->units.empty()) throw ArgumentError("no units to build in barrack");

    _buildingController = GetEntity()->GetEntityBehavior<BuildingController>();
    _spawnIntroAnimatorEffect = spawnUnitIntroEffects.GetEffect<AnimatorEffect>();
    _barracksControllerRuntimeSet->Add(this);
    Listen(_unitBuyEvent, &BarracksController::OnUnitBuy);
    Listen(_unitBuilderUpdateEvent, &BarracksController::OnUnitBuilderUpdate);
}

void BarracksController::OnDestroyed() { _barracksControllerRuntimeSet->Remove(this); }

// The event reaches every barracks that listens; only the one the buyer is at may act, or one
// purchase would be built several times.
void BarracksController::OnUnitBuy(Ref<UnitBuilderController> buyer, Ref<UnitData> unitData) {
    if (buyer->CurrentBarracksController() == this) Build(unitData, buyer);
}

void BarracksController::Build(const Ref<UnitData>& unitData, const Ref<UnitBuilderController>& buyer) {
    if (!_inventoryData->CanBuy(buyer, unitData->resourceRewardData, unitData->amount)) return;
    // The soldier is the army's: its buyer may be dead by then.
    const Ref<ArmyData> army = buyer->GetEntity()->GetEntityBehavior<ArmyController>()->GetArmyData();
    // Both refusals come before the count goes up and the price is taken, so a refused purchase
    // leaves no trace.
    if (_armyRuntimeSet->IsOut(army)) return;
    ++_currentlyBuilt;
    buyer->Spend(unitData->resourceRewardData, _buildingController->GetBuildingData()->Name(),
                 GetTransform().Position(), unitData->amount);

    // Only a purchase made while no other is under way gets the animator effect. With two in quick
    // succession the count is 1 and then 2, so the second goes without it. This must be set before
    // the trigger.
    if (_spawnIntroAnimatorEffect) _spawnIntroAnimatorEffect->SetActive(_currentlyBuilt < 2);
    spawnUnitIntroEffects.Trigger();

    Sequence::Run({this, [unitData, army](BarracksController& self) { self.Spawn(unitData, army); }},
                  _spawnUnitAnimDelay);
}

// Runs after a delay in which the hero may have died or the army gone out, so both are looked up
// afresh rather than carried over from `Build`.
void BarracksController::Spawn(const Ref<UnitData>& unitData, const Ref<ArmyData>& army) {
    if (!GetSceneObject().GetScene()->IsLoaded()) return;
    // Bought just before the army went out: nobody is left to lead it.
    if (_armyRuntimeSet->IsOut(army)) return FinishSpawn();
    // The random offset, at most one unit long, spreads soldiers who are bought one after another.
    const Vec3 position = Flat(_spawnTransform->Position() + Random().OnUnitSphere());
    const Ref<UnitController> unit = Instantiate(unitData->unitControllerTemplate,
                                                 {.parent = _inGameSpawnerRoot->InGameRoot(), .position = position});
    // The flight comes after `Init`, since it asks the unit for its place in the formation.
    // Without a living hero the soldier stays at the spawn point and does not fly.
    if (const Ref<ArmyController> commander = _armyRuntimeSet->GetArmyController(army)) {
        unit->Init(commander, commander->RotateTransform());
        SpawnAnimation(unit);
    } else {
        unit->InitWithoutCommander(army);
    }
    Sequence::Run({this, &BarracksController::FinishSpawn}, _spawnOutroDelay);
}

// Must run once for each purchase that `Build` counted, or the count never returns to 0 and the
// outro stays away. Two overlapping purchases go from 2 to 1 to 0 and trigger it once.
void BarracksController::FinishSpawn() {
    if (--_currentlyBuilt == 0) _spawnUnitsOutroEffects.Trigger();
}

// Two motions run side by side: a curved move for the whole duration, and a turn that tumbles
// first and then rights itself. With a duration of 2, it tumbles for 1.6 and rights itself in the
// last 0.4.
void BarracksController::SpawnAnimation(const Ref<UnitController>& unit) {
    unit->SetFlying(true);
    const Ref<Transform> body = unit->GetTransform();
    // Read before the body is turned below, because this is the pose it must end in.
    const Vec3 upright = body->EulerAngles();
    // Read once, so the soldier lands where its slot was at the start, even if the hero moves on
    // meanwhile.
    const Vec3 slot = unit->GetFormationPosition();
    body->SetForward(Flat(Normalized(slot - body->Position())) + UP);

    // The spin is derived from the angles that `SetForward` has just set, so it depends on the
    // direction of the flight.
    const auto tumble = std::make_shared<ForeverRotatorTween>(
        ForeverRotatorTween::ForeverRotatorTweenParams{{}, Normalized(body->EulerAngles()) * _spawnRotationSpeed},
        body);
    tumble->Start();

    const Callback<> land(unit, [](UnitController& landed) { landed.SetFlying(false); });
    std::make_shared<CurvedMoveTween>(*unitSpawnMoveData, body, slot, land)->Start();

    const float duration = unitSpawnMoveData->duration;
    // Captures by value, since it runs long after this function has returned. The tumble has to be
    // killed first, or two tweens would turn the same body.
    const auto rightItself = [=](Transform&) {
        tumble->Kill(false);
        // The tween stops a frame short, which would leave the soldier leaning for good.
        const Callback<> standUp(body, [upright](Transform& turned) { turned.SetEulerAngles(upright); });
        const RotatorTween::RotatorTweenParams rest{{}, duration * (1 - TUMBLE_SHARE)};
        std::make_shared<RotatorTween>(rest, body, upright, standUp)->Start();
    };
    Sequence::Run({body, rightItself}, duration * TUMBLE_SHARE);
}

// Ignores other barracks, heroes that are not the player's, and a player at another army's
// building. On leaving, the builder must still name this barracks, or the camera is not switched
// back.
void BarracksController::OnUnitBuilderUpdate(Ref<UnitBuilderController> builder, UnitBuilderState state) {
    const Entity& hero = *builder->GetEntity();
    if (builder->CurrentBarracksController() != this || !hero.GetEntityBehavior<PlayerController>()) return;
    if (hero.GetEntityBehavior<ArmyController>()->GetArmyData() != _buildingController->GetArmyData()) return;

    // Remembered even without a camera. The switch happens only on coming from out of range, so
    // returning to `IN_RANGE` from another state does not trigger it again.
    const UnitBuilderState before = std::exchange(_prevState, state);
    if (!_virtualCamera) return;
    if (state == UnitBuilderState::OUT_OF_RANGE) {
        _undoSwitchCameraEvent->Trigger();
    } else if (state == UnitBuilderState::IN_RANGE && before == UnitBuilderState::OUT_OF_RANGE) {
        _cameraSwitchEvent->Trigger(_virtualCamera);
    }
}

}  // namespace game
