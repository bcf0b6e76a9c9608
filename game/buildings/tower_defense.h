#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense_data.h"

namespace game {

class ArmyRuntimeSet;
class InGameState;
class ProjectileWeapon;
class TowerDefense;
class TowerRangeController;

/// Every tower of the match, standing or fallen.
struct TowerDefenseRuntimeSet : GenericRuntimeSet<Ref<TowerDefense>> {
    static void Describe(Type<TowerDefenseRuntimeSet>& type);
};

/// While its building stands and the match is played, it shoots at the nearest opponent and heals its own hero.
class TowerDefense : public EntityBehavior, public IRangeItem {
public:
    static constexpr int CHECK_ENEMIES_FRAMES_INTERVAL = 5;

    static void Describe(Type<TowerDefense>& type);

    const Ref<TowerDefenseData>& GetTowerDefenseData() const { return _towerDefenseData; }
    const Ref<BuildingController>& GetBuildingController() const { return _buildingController; }
    float AttackSqrRange() const { return _attackSqrRange; }
    float BuildSqrRange() const override { return _buildRangeSqr; }
    Transform& ToCheckTransform() const override { return *_triggerTransform; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Update() override;
    void OnMatchState();

    bool HasTarget() const;
    void FindTarget();
    void StartFire();
    Routine FireEnemyRoutine();
    void TurnCanon();

    bool FindPatient();
    void StartHeal();
    Routine HealRoutine();

    Ref<TowerDefenseData> _towerDefenseData;
    EffectsList _shootEffects;
    Ref<ProjectileWeapon> _projectileWeapon;
    Ref<TowerRangeController> _rangeController;
    /// It is turned with its back to the target, so the muzzle must point along its -z.
    Ref<Transform> _canonTransform;
    Ref<Transform> _canonPitchTransform;
    /// Where a hero goes to upgrade it.
    Ref<Transform> _triggerTransform;
    /// Plays while it does not shoot.
    Ref<Animator> _idleAnimator;
    Ref<BuildingController> _buildingController;
    Ref<InGameState> _inGameState;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<TowerDefenseRuntimeSet> _towerDefenseRuntimeSet;

    Ref<Health> _targetHealth;
    /// The hero being healed.
    Ref<ArmyController> _currentArmyController;
    RoutineHandle _fireRoutine;
    RoutineHandle _healRoutine;
    Tween _canonReturn;
    Quat _initialCanonPitchRotation;
    float _attackSqrRange = 0;
    float _buildRangeSqr = 0;
    int _framesCount = 0;
};

}  // namespace game
