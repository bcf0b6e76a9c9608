/*
 * Runs a tower: it picks a target, fires at it, turns the cannon and heals the hero of its own
 * army. `Update` starts two independent routines, one for firing and one for healing, and each
 * runs until its own search fails. `_targetHealth` and `_currentArmyController` are the state they
 * share with `Update`, which starts nothing new while these are in use. The match state enables
 * and disables the whole component.
 */
#include "game/buildings/tower_defense.h"

#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/tower_range_controller.h"
#include "game/match/in_game_state.h"
#include "game/units/projectile_weapon.h"

namespace game {
namespace {

constexpr float CANON_RETURN_SECONDS = 0.1f;

}  // namespace

void TowerDefenseRuntimeSet::Describe(Type<TowerDefenseRuntimeSet>& type) {
    type.Name("Building.Data.TowerDefenseRuntimeSet");
}

void TowerDefense::Describe(Type<TowerDefense>& type) {
    type.Name("Building.Behaviour.TowerDefense")
        .Base<EntityBehavior>()
        .Field("_towerDefenseData", &TowerDefense::_towerDefenseData)
        .Field("_shootEffects", &TowerDefense::_shootEffects)
        .Sibling("_projectileWeapon", &TowerDefense::_projectileWeapon)
        .Sibling("_rangeController", &TowerDefense::_rangeController)
        .Field("_canonTransform", &TowerDefense::_canonTransform)
        .Field("_canonPitchTransform", &TowerDefense::_canonPitchTransform)
        .Field("_triggerTransform", &TowerDefense::_triggerTransform)
        .Field("_idleAnimator", &TowerDefense::_idleAnimator)
        .Sibling("_buildingController", &TowerDefense::_buildingController)
        .Inject("_inGameState", &TowerDefense::_inGameState)
        .Inject("_armyRuntimeSet", &TowerDefense::_armyRuntimeSet)
        .Inject("_towerDefenseRuntimeSet", &TowerDefense::_towerDefenseRuntimeSet);
}

void TowerDefense::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_projectileWeapon, "_projectileWeapon");
    Require(_towerDefenseData, "_towerDefenseData");
    Require(_canonTransform, "_canonTransform");
    Require(_triggerTransform, "_triggerTransform");
    Require(_rangeController, "_rangeController");
    Require(_idleAnimator, "_idleAnimator");
    Require(_canonPitchTransform, "_canonPitchTransform");

    _initialCanonPitchRotation = _canonPitchTransform->LocalRotation();
    _idleAnimator->SetEnabled(true);
    // `attackRange` is a diameter, so the default 20 gives a radius of 10 and a squared range of
    // 100, ready to compare with squared distances.
    const float attackRadius = _towerDefenseData->attackRange / 2;
    _attackSqrRange = attackRadius * attackRadius;
    // This one is a radius already and is squared without halving.
    _buildRangeSqr = _towerDefenseData->buildRange * _towerDefenseData->buildRange;
    _rangeController->SetMaterials(_buildingController->GetArmyData()->GetMaterialsByData(_towerDefenseData));

    // The upgrade tables belong to the data asset and are read with this tower as the key when it
    // fires; `OnDestroyed` undoes both registrations.
    _towerDefenseData->damage.Register(*this);
    _towerDefenseData->fireRate.Register(*this);
    _towerDefenseRuntimeSet->Add(this);
    Listen(_inGameState, &TowerDefense::OnMatchState);
    // Called once by hand, so that the tower starts out matching the state the match is already
    // in.
    OnMatchState();
}

// The disc multiplies a scale that it stores in its own `OnCreated`, so it must not be sized
// before that has run. It takes a diameter, hence no halving.
void TowerDefense::OnStarted() { _rangeController->SetRange(_towerDefenseData->attackRange, 0); }

void TowerDefense::OnDestroyed() {
    _towerDefenseRuntimeSet->Remove(this);
    if (!_towerDefenseData) return;
    _towerDefenseData->damage.Unregister(*this);
    _towerDefenseData->fireRate.Unregister(*this);
}

void TowerDefense::OnMatchState() {
    SetEnabled(_inGameState->IsPlaying());
    if (IsEnabled()) return;
    _fireRoutine.Stop();
    // With the target dropped, `StartFire` makes a fresh search when play resumes.
    _targetHealth = nullptr;
}

void TowerDefense::Update() {
    // The searches run on one frame in five, while the cannon turns on every frame with a target.
    // A building completed just after a check therefore waits up to five frames for its disc and
    // its first shot.
    if (_framesCount == 0) {
        _rangeController->SetShown(_buildingController->Completed());
        StartFire();
        StartHeal();
    }
    _framesCount = (_framesCount + 1) % CHECK_ENEMIES_FRAMES_INTERVAL;
    if (HasTarget()) TurnCanon();
}

bool TowerDefense::HasTarget() const { return _targetHealth && _targetHealth->IsAlive(); }

void TowerDefense::FindTarget() {
    // Cleared first, so that an unfinished building or an empty range leaves no target behind.
    _targetHealth = nullptr;
    if (!_buildingController->Completed()) return;
    const Ref<CharacterEntity> closest = _armyRuntimeSet->GetClosestOpponent(
        _buildingController->GetArmyData(), _attackSqrRange, GetTransform().Position());
    if (closest) _targetHealth = closest->GetEntity()->GetEntityBehavior<Health>();
}

void TowerDefense::StartFire() {
    // A living target is kept here even if it has walked out of range; the distance is checked
    // again only by the search after each shot's pause.
    if (HasTarget()) return;
    FindTarget();
    if (!HasTarget()) return;
    // The old routine may still be waiting out its pause after its target died. Stopping it keeps
    // two firing loops from running at once.
    _fireRoutine.Stop();
    _fireRoutine = StartRoutine(FireEnemyRoutine());
}

Routine TowerDefense::FireEnemyRoutine() {
    // A return still under way would work against the aiming and, on completion, switch the idle
    // animator back on during the firing.
    _canonReturn.Kill();
    _canonPitchTransform->SetLocalRotation(_initialCanonPitchRotation);
    const Vec3 rest = _canonTransform->LocalEulerAngles();
    _idleAnimator->SetEnabled(false);

    while (HasTarget()) {
        _shootEffects.Trigger();
        // Damage and pause are looked up on each pass and not stored, so a change of level counts
        // from the next lookup.
        _projectileWeapon->Attack(_targetHealth, _towerDefenseData->damage.GetUpgrade(*this).value, _attackSqrRange,
                                  this, _buildingController->GetArmyData());
        co_await WaitForSeconds(_towerDefenseData->fireRate.GetUpgrade(*this).value);
        FindTarget();
    }

    // The idle animator comes back only once the cannon is at rest, so the two do not move it
    // together.
    _canonReturn = Tween::On(_canonTransform)
                       .LocalRotate(rest, CANON_RETURN_SECONDS)
                       .OnComplete({_idleAnimator, [](Animator& idle) { idle.SetEnabled(true); }});
}

void TowerDefense::TurnCanon() {
    // With the cannon at x 0 and the target at x 10 this is -10 along x, so the forward axis looks
    // away from the target.
    const Vec3 fromTarget = Flat(_canonTransform->Position() - _targetHealth->GetTransform().Position());
    // At a speed of 10 and a frame of 0.02 s the cannon covers 0.2 of the angle that is left, so
    // it slows down as it closes in.
    _canonTransform->SetRotation(
        Slerp(_canonTransform->Rotation(), LookRotation(fromTarget), _towerDefenseData->rotationSpeed * Time::Delta()));
}

// Both a test and an update: it also sets or clears `_currentArmyController`, which `StartHeal`
// reads as the sign that a healing routine is running.
bool TowerDefense::FindPatient() {
    const Ref<ArmyController> hero = _armyRuntimeSet->GetArmyController(_buildingController->GetArmyData());
    const bool inReach = hero && _buildingController->Completed() &&
                         SqrLength(hero->GetTransform().Position() - GetTransform().Position()) <= _attackSqrRange;
    _currentArmyController = inReach ? hero : nullptr;
    return inReach;
}

void TowerDefense::StartHeal() {
    if (_currentArmyController || !FindPatient()) return;
    _healRoutine.Stop();
    _healRoutine = StartRoutine(HealRoutine());
}

Routine TowerDefense::HealRoutine() {
    // The hero is looked for again after the delay, so one who only passes through gets nothing.
    // With the defaults, one who stays gets 5 health after 1, 3 and 5 seconds, and so on. The
    // search that ends the loop also clears the hero, which lets a later visit start anew.
    co_await WaitForSeconds(_towerDefenseData->healDelay);
    while (FindPatient()) {
        _currentArmyController->GetHealth()->Heal(_towerDefenseData->healAmount);
        co_await WaitForSeconds(_towerDefenseData->healInterval);
    }
}

}  // namespace game
