#pragma once

#include <optional>

#include "game/units/unit_controller.h"

namespace game {

class UnitAnimator;

/// What the states of a soldier share. A state is made for one visit, and is owned by the soldier's state machine.
class AUnitState : public UnitState {
public:
    using Next = std::shared_ptr<UnitState>;

    void Initialize(UnitController& unit) override { _unitController = unit; }
    /// No soldier acts late in the frame, which spares a crowd that hook altogether.
    void LateUpdateState(float) final {}
    void Exit() override {}

protected:
    float SqrDistanceTo(const Transform& other) const;
    /// Beyond its commander's radius. Never true without a commander.
    bool HasStrayed() const;

    Ref<UnitController> _unitController;
};

/// Keeps the soldier's slot in the formation until there is a building or a hero to attack near the commander.
class FollowHeroState final : public AUnitState {
public:
    void Enter() override;
    Next UpdateState(float deltaTime) override;

private:
    Next PickFight() const;
};

/// Runs to a building, whether or not it still stands.
class ChaseBuildingState final : public AUnitState {
public:
    explicit ChaseBuildingState(const Ref<BuildingController>& building) : _buildingController(building) {}

    void Initialize(UnitController& unit) override;
    void Enter() override { _unitController->SetEnableSeparation(true); }
    Next UpdateState(float deltaTime) override;

private:
    Ref<BuildingController> _buildingController;
    float _attackRangeSqrMag = 0;
};

/// Runs at whichever opponent is nearest.
class ChaseOpponentState final : public AUnitState {
public:
    static constexpr int CHECK_CLOSEST_OPPONENTS_FRAMES = 5;

    explicit ChaseOpponentState(const Ref<CharacterEntity>& target) { Aim(target); }

    void Enter() override { _unitController->SetEnableSeparation(true); }
    Next UpdateState(float deltaTime) override;

private:
    void Aim(const Ref<CharacterEntity>& target);

    Ref<CharacterEntity> _targetEntity;
    Ref<Health> _targetHealth;
    int _framesCount = 0;
};

/// Stands and strikes: a building again and again, a character once before looking for the nearest anew.
class AttackState final : public AUnitState {
public:
    AttackState(const Ref<EntityBehavior>& target, float attackRangeSqr, int damage);

    void Initialize(UnitController& unit) override;
    void Enter() override { StartCycle(); }
    Next UpdateState(float deltaTime) override;
    void Exit() override;

private:
    void StartCycle();
    Next Check(bool cycleOver) const;

    Ref<EntityBehavior> _targetEntity;
    /// Unset for a building.
    Ref<CharacterEntity> _characterTargetEntity;
    Ref<Health> _targetHealth;
    float _attackRangeSqr;
    int _damge;

    Ref<UnitAnimator> _unitAnimator;
    /// Where the soldier stood when it began.
    Vec3 _targetPosition;
    double _lastAttackTime = 0;
    bool _attacked = false;
};

/// Is thrown back, facing whoever hit it.
class PushbackState final : public AUnitState {
public:
    PushbackState(const Vec3& direction, float hpCoef) : _pushDirection(direction), _hpCoef(hpCoef) {}

    void Initialize(UnitController& unit) override;
    void Enter() override;
    Next UpdateState(float deltaTime) override;
    void Exit() override { _unitController->RotateTransform().SetForward(_prevForward); }

private:
    Vec3 _pushDirection;
    float _hpCoef;
    std::optional<Pushbacker> _pushbacker;
    Vec3 _prevForward;
};

}  // namespace game
