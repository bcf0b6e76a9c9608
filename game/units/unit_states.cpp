/*
 * Decides frame by frame whether a soldier follows, chases, strikes or is thrown back. An update
 * returns either an empty pointer, which keeps the current state, or a newly made state to enter
 * next. Following leads to a chase and a chase to an attack, while a lost target or a commander
 * too far away leads back to following. Chases switch separation from neighbours on and following
 * switches it off; an attack leaves it as it finds it.
 */
#include "game/units/unit_states.h"

#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/buildings/building_controller.h"
#include "game/units/base_weapon.h"
#include "game/units/unit_animator.h"

namespace game {
namespace {

constexpr float Squared(float value) { return value * value; }

AUnitState::Next BackToFollowing() { return std::make_shared<FollowHeroState>(); }

}  // namespace

float AUnitState::SqrDistanceTo(const Transform& other) const {
    return SqrLength(other.Position() - _unitController->GetTransform().Position());
}

// Both sides are squared. A missing commander gives false, so a state that cannot go on without
// one has to test for that itself, as `AttackState::Check` does.
bool AUnitState::HasStrayed() const {
    const Ref<ArmyController>& commander = _unitController->Commander();
    return commander && SqrDistanceTo(commander->GetTransform()) > commander->CurrentSqrRadius();
}

void FollowHeroState::Enter() {
    // Clears the marker that `PickFight` set, whichever way the fight ended.
    _unitController->RemoveTarget();
    _unitController->SetEnableSeparation(false);
}

AUnitState::Next FollowHeroState::UpdateState(float deltaTime) {
    // The searches and the formation position need a commander, so a soldier without one stays put
    // until it is adopted.
    if (!_unitController->Commander()) return {};
    if (Next next = PickFight()) return next;
    _unitController->MoveTo(_unitController->GetFormationPosition(), deltaTime);
    return {};
}

AUnitState::Next FollowHeroState::PickFight() const {
    // A soldier outside the radius walks back first. Otherwise it would start a fight only to drop
    // it for having strayed, over and over.
    if (HasStrayed()) return {};
    UnitController& unit = *_unitController;
    // Buildings are looked for first, so one in the radius is preferred even to a closer army.
    if (const Ref<BuildingController> building = unit.GetClosestOpponentBuilding()) {
        unit.AddTarget(building->GetTransform());
        return std::make_shared<ChaseBuildingState>(building);
    }
    if (const Ref<ArmyController> opponent = unit.GetClosestArmyController()) {
        unit.AddTarget(opponent->EntityTransform());
        return std::make_shared<ChaseOpponentState>(opponent->GetCharacterEntity());
    }
    return {};
}

void ChaseBuildingState::Initialize(UnitController& unit) {
    AUnitState::Initialize(unit);
    // The longer of the two squared reaches wins: with 2.25 for the soldier and 9 for the
    // building, it strikes from 3 units away. The same value is handed to the attack, so both
    // states agree on what is in reach.
    _attackRangeSqrMag = std::max(Squared(unit.GetUnitData()->attackRange), _buildingController->AttackSqrRange());
}

AUnitState::Next ChaseBuildingState::UpdateState(float deltaTime) {
    if (!_buildingController) return BackToFollowing();
    const Transform& building = _buildingController->GetTransform();
    if (SqrDistanceTo(building) <= _attackRangeSqrMag) {
        return std::make_shared<AttackState>(_buildingController, _attackRangeSqrMag,
                                             _unitController->GetUnitData()->buildingDamage);
    }
    if (HasStrayed()) return BackToFollowing();
    _unitController->MoveTo(building.Position(), deltaTime);
    return {};
}

void ChaseOpponentState::Aim(const Ref<CharacterEntity>& target) {
    // The health is looked up only when the target changes; an unset target clears it too.
    if (target == _targetEntity) return;
    _targetEntity = target;
    _targetHealth = target ? target->GetEntity()->GetEntityBehavior<Health>() : nullptr;
}

AUnitState::Next ChaseOpponentState::UpdateState(float deltaTime) {
    // Searches on updates 1, 6, 11 and so on. The first one already replaces the target given to
    // the constructor, and finding nobody ends the chase.
    if (_framesCount == 0) Aim(_unitController->GetClosestOpponent());
    _framesCount = (_framesCount + 1) % CHECK_CLOSEST_OPPONENTS_FRAMES;
    if (!_targetEntity || !_targetHealth || !_targetHealth->IsAlive()) return BackToFollowing();

    const UnitData& data = *_unitController->GetUnitData();
    const Transform& target = _targetEntity->GetTransform();
    const float sqrReach = Squared(data.attackRange);
    if (SqrDistanceTo(target) <= sqrReach) return std::make_shared<AttackState>(_targetEntity, sqrReach, data.damage);
    if (HasStrayed()) return BackToFollowing();
    _unitController->MoveTo(target.Position(), deltaTime);
    return {};
}

AttackState::AttackState(const Ref<EntityBehavior>& target, float attackRangeSqr, int damage)
    : _targetEntity(target),
      _characterTargetEntity(target.As<CharacterEntity>()),
      _targetHealth(target->GetEntity()->GetEntityBehavior<Health>()),
      _attackRangeSqr(attackRangeSqr),
      _damge(damage) {}

// Has to run before `Enter`, because `StartCycle` uses the animator found here.
void AttackState::Initialize(UnitController& unit) {
    AUnitState::Initialize(unit);
    _unitAnimator = unit.GetEntity()->GetEntityBehavior<UnitAnimator>();
    _targetPosition = unit.GetTransform().Position();
}

void AttackState::StartCycle() {
    _lastAttackTime = Time::Now();
    _attacked = false;
    _unitAnimator->StartAttack();
}

AUnitState::Next AttackState::Check(bool cycleOver) const {
    if (!_targetHealth || !_targetHealth->IsAlive() || !_unitController->Commander()) return BackToFollowing();
    if (HasStrayed() || SqrDistanceTo(_targetEntity->EntityTransform()) > _attackRangeSqr) return BackToFollowing();
    // After one cycle a character is chased anew, which picks the nearest again. A building falls
    // through, and `UpdateState` starts another cycle on it.
    if (_characterTargetEntity && cycleOver) return std::make_shared<ChaseOpponentState>(_characterTargetEntity);
    return {};
}

AUnitState::Next AttackState::UpdateState(float deltaTime) {
    UnitController& unit = *_unitController;
    const UnitData& data = *unit.GetUnitData();
    const double elapsed = Time::Now() - _lastAttackTime;
    const bool cycleOver = elapsed >= data.attackDuration;
    if (Next next = Check(cycleOver)) return next;

    if (SqrLength(unit.GetTransform().Position() - _targetPosition) > Squared(data.backToPositionRange)) {
        unit.MoveTo(_targetPosition, deltaTime);
    }
    unit.RotateTo(_targetEntity->GetTransform(), deltaTime);
    // The time is tested first, so the flag is set only when the blow falls, and later updates of
    // the cycle do not repeat it.
    if (elapsed >= data.hitAttackTime && !std::exchange(_attacked, true)) {
        unit.Weapon()->Attack(_targetHealth, _damge, _attackRangeSqr, unit, unit.GetArmyData());
    }
    // Restarts after the blow, not before. With a hit at 0.4 and a duration of 1, updates at 0.3
    // and 1.1 still strike a building once, in the second.
    if (cycleOver) StartCycle();
    return {};
}

void AttackState::Exit() { _unitAnimator->EndAttack(); }

void PushbackState::Initialize(UnitController& unit) {
    AUnitState::Initialize(unit);
    _pushbacker.emplace(unit.GetUnitData()->pushbackerData,
                        Ref<EntityRuntimeData>(unit.GetCharacterEntityRuntimeData()));
    _pushbacker->Pushback(_hpCoef, _pushDirection);
}

void PushbackState::Enter() {
    Transform& body = _unitController->RotateTransform();
    // Saved before the turn, since `Exit` restores it.
    _prevForward = body.Forward();
    body.SetForward(-_pushDirection);
}

AUnitState::Next PushbackState::UpdateState(float deltaTime) {
    _pushbacker->Update(deltaTime);
    return _pushbacker->IsPushbacking() ? nullptr : BackToFollowing();
}

}  // namespace game
