/*
 * Runs a soldier from joining an army to leaving it. Init or InitWithoutCommander sets the army
 * and enters the soldier in the army set. Update then lets the current state act, pushes the
 * soldier out of overlaps, keeps it within the world's bounds and publishes its record. Movement
 * works on that record, which the opponent searches also go by. The later methods offer turning,
 * searches for foes and the place in the formation, and several of them need a commander.
 */
#include "game/units/unit_controller.h"

#include "analytics/center/analytics_manager.h"
#include "engine/math/random.h"
#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_controller.h"
#include "game/common/obstacle_controller.h"
#include "game/hero/character_mover.h"
#include "game/level/world_bounds_data.h"
#include "game/match/in_game_state.h"
#include "game/units/base_weapon.h"
#include "game/units/runtime_target_data.h"
#include "game/units/unit_states.h"

namespace game {
namespace {

/// The floor of both squared thresholds: any tighter, and a soldier at speed would overshoot and dither.
constexpr float LEAST_SQR_THRESHOLD = 2;

AnalyticsManager::AssetParams AsAsset(const UnitData& unit) {
    return AnalyticsManager::AssetParams::One(AnalyticsManager::AssetParams::ASSET_TYPE::UNIT, unit.unitName);
}

// Heroes are measured by their record, as soldiers are, so distances between them compare the same
// kind of position.
const Vec3& RecordPosition(const ArmyController& commander) {
    return commander.GetCharacterEntity()->GetCharacterEntityRuntimeData().position;
}

}  // namespace

void UnitController::Describe(Type<UnitController>& type) {
    type.Name("Unit.Behaviour.UnitController")
        .Base<EntityBehavior>()
        .Field("_unitData", &UnitController::_unitData)
        .Inject("_crowData", &UnitController::_crowData)
        .Field("_rotateTransform", &UnitController::_rotateTransform)
        .Sibling("_renderer", &UnitController::_renderer)
        .Sibling("_weapon", &UnitController::_weapon)
        .Sibling("_characterMover", &UnitController::_characterMover)
        .Sibling("_characterEntity", &UnitController::_characterEntity)
        .Sibling("_health", &UnitController::_health)
        .Inject("_inGameState", &UnitController::_inGameState)
        .Inject("_runtimeTargetData", &UnitController::_runtimeTargetData)
        .Inject("_analyticsManager", &UnitController::_analyticsManager)
        .Inject("_worldBoundsData", &UnitController::_worldBoundsData)
        .Inject("_armyRuntimeSet", &UnitController::_armyRuntimeSet)
        .Inject("_buildingsRuntimeSet", &UnitController::_buildingsRuntimeSet)
        .Inject("characterEntityRuntimeDataRuntimeSet", &UnitController::characterEntityRuntimeDataRuntimeSet)
        .Inject("_obstaclesRuntimeSet", &UnitController::_obstaclesRuntimeSet)
        .Inject("_unitAddedEvent", &UnitController::_unitAddedEvent)
        .Inject("_unitRemovedEvent", &UnitController::_unitRemovedEvent)
        .Inject("_armyControllerKilledEvent", &UnitController::_armyControllerKilledEvent)
        .Inject("_deathEvent", &UnitController::_deathEvent)
        .Method("DebugDoKill", &UnitController::DebugDoKill);
}

void UnitController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_unitData, "_unitData");
    Require(_rotateTransform, "_rotateTransform");
    Require(_renderer, "_renderer");
    Require(_weapon, "_weapon");

    _characterEntityRuntimeData = _characterEntity->GetCharacterEntityRuntimeData();
    _sqrLookRotation = std::max(_unitData->lookAtCharacterDirectionDist, LEAST_SQR_THRESHOLD);
    // Both are squared distances, so a floor of 2 means about 1.41 units; CrowData's default of
    // 0.2 is raised to it.
    _sqrStopDistance = std::max(_crowData->stopDistance, LEAST_SQR_THRESHOLD);
    // A phase of its own spreads a crowd's queries over the frames.
    _quadTreeCheckFramesCount = Random().Range(0, CHECK_QUADTREE_FRAMES_INTERVAL);
    _obstaclesControllerAvoider = ObstaclesControllerAvoider(_obstaclesRuntimeSet);

    Listen(_deathEvent, &UnitController::OnDeath);
    Listen(_inGameState, &UnitController::RefreshEnabled);
    Listen(_armyControllerKilledEvent, &UnitController::OnCommanderKilled);
    // The listener above waits for a change, so the present state is applied here.
    RefreshEnabled();
}

// Runs after OnDeath too, so Remove may be called twice for one soldier.
void UnitController::OnDestroyed() {
    // It may never have died.
    _armyRuntimeSet->Remove(_armyData, _characterEntity);
    _unitRemovedEvent->Trigger(this);
    RemoveTarget();
}

void UnitController::Init(const Ref<ArmyController>& commander, const Ref<Transform>& commanderRotateTransform) {
    // Goes first because it sets _armyData, which JoinArmy then receives. _unitAddedEvent is thus
    // triggered before the army set holds the soldier.
    UpdateCommander(commander, commanderRotateTransform);
    JoinArmy(_armyData);
}

// Leaves _commander unset, triggers no _unitAddedEvent and forces no state.
void UnitController::InitWithoutCommander(const Ref<ArmyData>& army) {
    _characterEntityRuntimeData->armyData = _armyData = army;
    JoinArmy(army);
}

void UnitController::JoinArmy(const Ref<ArmyData>& army) {
    // Opponents search by the record, and may do so before this soldier's first frame.
    _characterMover->UpdateEntityData();
    _renderer->SetMaterials(army->GetMaterialsByData(_unitData));
    _armyRuntimeSet->Add(army, _characterEntity);
    if (army->isPlayer) _analyticsManager->SendAssetAquiredEvent(AsAsset(*_unitData));
}

void UnitController::UpdateCommander(const Ref<ArmyController>& commander,
                                     const Ref<Transform>& commanderRotateTransform) {
    _commander = commander;
    _commanderRotateTransform = commanderRotateTransform;
    // The record's army and the soldier's own are set together, before the event, so its listeners
    // find both up to date.
    _characterEntityRuntimeData->armyData = _armyData = commander->GetArmyData();
    _unitAddedEvent->Trigger(this);
    ForceState(std::make_shared<FollowHeroState>());
}

// The flag is kept apart from the match state, so a soldier that stops flying outside play stays
// disabled.
void UnitController::SetFlying(bool flying) {
    _flying = flying;
    RefreshEnabled();
}

void UnitController::RefreshEnabled() { SetEnabled(_inGameState->IsPlaying() && !_flying); }

void UnitController::OnDeath() {
    _armyRuntimeSet->Remove(_armyData, _characterEntity);
    if (_armyData && _armyData->isPlayer) _analyticsManager->SendAssetLostEvent(AsAsset(*_unitData));
}

void UnitController::OnCommanderKilled(Ref<ArmyController> commander) {
    // The event may name another commander. The two fields are cleared together, since MoveTo
    // tests one and GetClosestOpponent the other.
    if (commander != _commander) return;
    _commander = nullptr;
    _commanderRotateTransform = nullptr;
}

void UnitController::ForceState(std::shared_ptr<UnitState> state) { _stateMachine.SetStateForce(std::move(state)); }

// The record is brought up to date before the state acts on it. The clamp follows the separation,
// so a push from the crowd cannot carry the soldier out of bounds, and the record is published
// last, with the final position.
void UnitController::Update() {
    _characterMover->UpdateEntityData();
    _stateMachine.Update(Time::Delta());

    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    if (_enableSeparation) {
        // The neighbours found are kept until the counter is back at 0. With an interval of 10 and
        // a first phase of 3, the first query would come after seven frames, and until then the
        // empty list gives no push.
        if (_quadTreeCheckFramesCount == 0) FindNeighbours();
        _quadTreeCheckFramesCount = (_quadTreeCheckFramesCount + 1) % CHECK_QUADTREE_FRAMES_INTERVAL;
        record.position += Separation();
    }
    record.position = _worldBoundsData->bounds.ClosestPoint(record.position);
    record.Publish();
    record.TriggerUpdate();
}

void UnitController::FindNeighbours() {
    const CharacterEntityRuntimeData& own = *_characterEntityRuntimeData;
    // The area is centred on the soldier: at (10, 6), a size of 4 would search from 8 to 12 and
    // from 4 to 8.
    const Vec2 corner = own.Position2D() - BOUNDS_SIZE / 2;
    _surroundingEntities.clear();
    characterEntityRuntimeDataRuntimeSet->QuadtreeSystem()->ForEachInArea(
        {corner.x, corner.y, BOUNDS_SIZE, BOUNDS_SIZE}, [&](const Ref<CharacterEntityRuntimeData>& other) {
            const CharacterEntityRuntimeData* neighbour = other.Get();
            // Lighter neighbours are left out, so a heavy soldier shoves a light one without
            // giving way, while equals push each other.
            if (neighbour && neighbour != &own && neighbour->weight >= own.weight) {
                // Ids are stored because a neighbour may be gone before the next query; Separation
                // looks each one up again and skips those not found.
                _surroundingEntities.push_back(CharacterEntityRuntimeDataRuntimeSet::IdOf(*neighbour));
            }
        });
}

Vec3 UnitController::Separation() const {
    const Vec3 position = _characterEntityRuntimeData->position;
    const float radius = _characterEntityRuntimeData->radius;
    const CharacterEntityRuntimeDataRuntimeSet& registry = *characterEntityRuntimeDataRuntimeSet;
    Vec3 push;
    for (const CharacterEntityRuntimeDataRuntimeSet::FootprintId neighbour : _surroundingEntities) {
        const CharacterEntityRuntimeDataRuntimeSet::Footprint* other = registry.Find(neighbour);
        if (!other) continue;
        const Vec3 away = position - other->position;
        const float touching = radius + other->radius;
        // Two radii of 0.5 at a distance of 0.8 overlap by 0.2; with a separationFactor of 0.5
        // this soldier moves 0.1, and an equal neighbour that has found it does the same.
        if (SqrLength(away) <= touching * touching) push += Normalized(Flat(away)) * (touching - Length(away));
    }
    return push * _crowData->separationFactor;
}

void UnitController::MoveTo(const Vec3& target, float deltaTime) {
    CharacterEntityRuntimeData& record = *_characterEntityRuntimeData;
    Vec3 way = target - record.position;
    // Near its goal the soldier neither moves nor turns here.
    if (SqrLength(way) <= _sqrStopDistance) return;

    const Ref<ObstacleController> obstacle = _obstaclesControllerAvoider.AvoidObstacles(record.position, way);
    // A goal inside the obstacle cannot be reached, so the soldier stands; a way of zero length
    // also makes it look where its hero looks.
    if (obstacle && Distance(target, obstacle->Position()) < obstacle->Radius()) way = {};

    _characterMover->Move(way);
    // Without a commander this method does not call TurnTowards. With a _sqrLookRotation of 9, a
    // soldier with less than 3 units to go faces as its hero does, and one further off faces along
    // its way.
    if (_commanderRotateTransform) {
        const Vec3 look = SqrLength(way) < _sqrLookRotation ? _commanderRotateTransform->Forward() : Normalized(way);
        TurnTowards(Flat(look), deltaTime);
    }
    _characterMover->FillPositionAndRotate(deltaTime, record.position, record.rotation);
}

void UnitController::RotateTo(const Transform& target, float deltaTime) {
    TurnTowards(Normalized(target.Position() - GetTransform().Position()), deltaTime);
}

void UnitController::TurnTowards(const Vec3& direction, float deltaTime) {
    // At a rotationSpeed of 10 and a frame of 0.02 seconds, the forward moves a fifth of the way
    // to the direction.
    _rotateTransform->SetForward(Lerp(_rotateTransform->Forward(), direction, _unitData->rotationSpeed * deltaTime));
}

Ref<CharacterEntity> UnitController::GetClosestOpponent() const {
    const Vec3& position = _characterEntityRuntimeData->position;
    // With no hero there is no reach to keep to, so the search is given no limit.
    if (!_commander) return _armyRuntimeSet->GetClosestOpponentByRecord(_armyData, position);
    // A soldier fights within its hero's reach. Turned on a nearer opponent beyond it, it would be called back, pick
    // the fight in reach again, turn on that one again, and strike nobody for as long as that one stayed nearest.
    return _armyRuntimeSet->GetClosestOpponentByRecord(_armyData, position, RecordPosition(*_commander),
                                                       _commander->CurrentSqrRadius());
}

// Needs a commander. The reach is measured from the hero, not the soldier, and the first opposing
// commander inside it is returned in the set's order, so with two in reach it need not be the
// nearer one.
Ref<ArmyController> UnitController::GetClosestArmyController() const {
    const Vec3& centre = RecordPosition(*_commander);
    for (const Ref<ArmyController>& opponent : _armyRuntimeSet->GetOpponentsArmyControllers(_armyData)) {
        if (SqrLength(RecordPosition(*opponent) - centre) <= _commander->CurrentSqrRadius()) return opponent;
    }
    return {};
}

// Uses the same circle round the hero, so a commander is needed here too.
Ref<BuildingController> UnitController::GetClosestOpponentBuilding() const {
    return _buildingsRuntimeSet->GetOpponentClosestBuildingInsideRadius(_commander, _commander->CurrentSqrRadius(),
                                                                        RecordPosition(*_commander));
}

// Both _commander and _commanderRotateTransform must be set. A unit type that the hero's
// formations do not cover throws, as there is no position to fall back on.
Vec3 UnitController::GetFormationPosition() const {
    const ArmyFormations::UnitsFormation* block = _commander->GetUnitTransform(_unitData);
    if (!block) throw InvalidOperationError("Army " + _armyData->Name() + " has no formation for " + _unitData->Name());
    const Vec3 slot = block->GetFormationPosition(*this);
    // The slot is relative to the block's anchor and turns with the hero, so a place 2 units
    // behind stays behind whichever way the hero faces.
    return block->Anchor().Position() + _commanderRotateTransform->LocalRotation() * slot;
}

// A target already held is kept, so RemoveTarget must come first when the target changes.
void UnitController::AddTarget(const Ref<Transform>& target) { _runtimeTargetData->AddTarget(this, target); }

void UnitController::RemoveTarget() { _runtimeTargetData->RemoveTarget(this); }

// Takes all the hit points left. With no attacker, HealthController plays no hit effects and gives
// no push.
void UnitController::DebugDoKill() { _health->DecrementHp(_health->CurrentHp(), nullptr, {}); }

}  // namespace game
