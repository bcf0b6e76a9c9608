/*
 * Looks for enemy characters and buildings in reach, starts a swing when one can be struck, and
 * deals the damage a little later from a routine. A swing has two separate times: `attackInterval`
 * sets how soon the next may start, and `hitInterval` when the blow lands. Targets are searched
 * for twice, once to decide on the swing and again at the blow, and both searches use the same
 * member buffers.
 */
#include "game/hero/fighter_controller.h"

#include <fmt/format.h>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_controller.h"
#include "game/hero/character_entity.h"

namespace game {

namespace {

constexpr std::size_t MAX_CHARACTERS_IN_REACH = 500;
constexpr std::size_t MAX_BUILDINGS_IN_REACH = 20;
/// In degrees, so that rounding does not put the cone's very edge outside it.
constexpr float CONE_TOLERANCE = 1e-3f;

}  // namespace

void FighterData::Describe(Type<FighterData>& type) {
    type.Name("Fighter.Data.FighterData")
        .Field("range", &FighterData::range, AtLeast{0, "a reach cannot be negative"})
        .Field("attackInterval", &FighterData::attackInterval, AtLeast{0, "a time cannot be negative"})
        .Field("hpDamage", &FighterData::hpDamage, AtLeast{0, "a blow cannot heal"})
        .Field("buildingHpDamage", &FighterData::buildingHpDamage, AtLeast{0, "a blow cannot heal"})
        .Field("hitInterval", &FighterData::hitInterval, AtLeast{0, "a time cannot be negative"})
        .Field("coneOfFight", &FighterData::coneOfFight, AtLeast{0, "an angle cannot be negative"});
}

void FighterController::Describe(Type<FighterController>& type) {
    type.Name("Fighter.Behaviour.FighterController")
        .Base<EntityBehavior>()
        .Field("_fighterData", &FighterController::_fighterData)
        .Field("_attackEffects", &FighterController::_attackEffects)
        .Field("_transformRotation", &FighterController::_transformRotation)
        .Inject("_fighterStartAttackEvent", &FighterController::_fighterStartAttackEvent)
        .Inject("_deathEvent", &FighterController::_deathEvent)
        .Inject("_armyRuntimeSet", &FighterController::_armyRuntimeSet)
        .Inject("_buildingsSet", &FighterController::_buildingsSet)
        .Sibling("_armyController", &FighterController::_armyController);
}

void FighterController::OnCreated() {
    EntityBehavior::OnCreated();
    // Both are used without a test from here on, the data a few lines below already.
    Require(_fighterData, "_fighterData");
    Require(_transformRotation, "_transformRotation");
    _priorityLocker.Init(*this, *this);
    _fighterSqrRange = _fighterData->range * _fighterData->range * 0.5f;
    // Sized once to their full length, because the searches write into them in place and return
    // how many entries they filled.
    _pendingInsideRadius.resize(MAX_CHARACTERS_IN_REACH);
    _pendingBuildingsInsideRadius.resize(MAX_BUILDINGS_IN_REACH);
    Listen(_deathEvent, &FighterController::OnDeath);
}

void FighterController::OnDeath() {
    _armyController->RemoveFromArmySet();
    SetEnabled(false);
}

bool FighterController::IsSwinging() const {
    // With an interval of 0.5, a swing begun at 10.0 is over at 10.5.
    return _state == STATE::ATTACKING && Time::Now() - _startAttackTime < _fighterData->attackInterval;
}

void FighterController::Update() {
    if (_state == STATE::ATTACKING) {
        // Once a swing is over, the search runs in every frame, so the next one can follow without
        // waiting for the frame count.
        if (!IsSwinging()) FindOpponents();
        return;
    }
    if (_framesCount >= CHECK_BATTLE_FRAMES_COUNT) {
        _framesCount = 0;
        FindOpponents();
    }
    // Also counts the frame of the search itself. If the limit were 10, the next frame would read
    // 1 and the tenth would search again.
    ++_framesCount;
}

void FighterController::FindOpponents() {
    if (!_armyRuntimeSet->Strikes(_armyController->GetArmyData())) return _priorityLocker.ReleaseLock();
    const auto characters = CharactersInReach();
    const auto buildings = BuildingsInReach();
    // The lock is given up only when nobody is in reach. Opponents within the radius but outside
    // the cone keep it held, though no swing starts for them.
    if (characters.empty() && buildings.empty()) return _priorityLocker.ReleaseLock();
    if (!_priorityLocker.RequestLock()) return;

    if (std::ranges::any_of(characters, [&](const auto& character) { return IsInCone(*character); })) StartAttack();
    // Buildings are not tested against the cone, so one in reach starts a swing whichever way the
    // fighter faces.
    if (!buildings.empty()) {
        Log::Info(fmt::format("_insideRadiusBuildingsCount {}", buildings.size()));
        StartAttack();
    }
}

std::span<const Ref<CharacterEntity>> FighterController::CharactersInReach() {
    const int count = _armyRuntimeSet->GetOpponentsInsideRadius(_armyController->GetArmyData(), _fighterSqrRange,
                                                                GetTransform().Position(), _pendingInsideRadius);
    // The span looks into the member buffer, and entries past the count may be left from earlier
    // searches. The next call overwrites it, so it must not be kept.
    return std::span(_pendingInsideRadius).first(count);
}

std::span<const Ref<BuildingController>> FighterController::BuildingsInReach() {
    // The fighter's own range is not passed here, so `range` does not govern which buildings are
    // found.
    const int count = _buildingsSet->GetOpponentBuildingsInsideRadius(_armyController, GetTransform().Position(),
                                                                      _pendingBuildingsInsideRadius);
    return std::span(_pendingBuildingsInsideRadius).first(count);
}

bool FighterController::IsInCone(const CharacterEntity& character) const {
    const Vec3 offset = character.GetTransform().Position() - GetTransform().Position();
    // `coneOfFight` is the whole opening: 90 allows 45 degrees to either side of where the turning
    // part faces. The offset keeps its height, so a target above or below adds to the angle.
    return Angle(offset, _transformRotation->Forward()) <= _fighterData->coneOfFight / 2 + CONE_TOLERANCE;
}

void FighterController::StartAttack() {
    _startAttackTime = Time::Now();
    // Set before the event is raised, so that a listener already finds the fighter swinging.
    _state = STATE::ATTACKING;
    _fighterStartAttackEvent->Trigger(*this, this);
    // Only one blow can be pending, and a new swing drops the one before. `hitInterval` must
    // therefore be the shorter time: with 0.8 against an `attackInterval` of 0.5, the next swing
    // could start first and the blow would never land.
    _hitRoutine.Stop();
    _hitRoutine = StartRoutine(HitRoutine());
}

Routine FighterController::HitRoutine() {
    co_await WaitForSeconds(_fighterData->hitInterval);
    // Asked again because the answer may have changed during the wait; the blow is then dropped,
    // effects included.
    if (!_armyRuntimeSet->Strikes(_armyController->GetArmyData())) co_return;

    // Searched afresh, so whoever got away in time is spared and whoever came into reach is hit.
    const auto characters = CharactersInReach();
    const auto buildings = BuildingsInReach();
    for (const Ref<CharacterEntity>& character : characters) {
        if (!IsInCone(*character)) continue;
        // Each character in the cone takes the full damage; it is not shared out among them.
        character->GetEntity()->GetEntityBehavior<Health>()->DecrementHp(_fighterData->hpDamage, this, {});
    }
    for (const Ref<BuildingController>& building : buildings) {
        building->GetHealth()->DecrementHp(_fighterData->buildingHpDamage, this, {});
    }
    // Also plays when the blow found nobody.
    _attackEffects.Trigger();
}

}  // namespace game
