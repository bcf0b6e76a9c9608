#pragma once

#include <vector>

#include "game/hero/priority_locker.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"

namespace game {

class ArmyController;
class ArmyRuntimeSet;
class BuildingController;
class BuildingControllerRuntimeSet;
class CharacterEntity;
class FighterController;

struct FighterData : DataAsset {
    static void Describe(Type<FighterData>& type);

    /// Characters are in reach within `range` over the square root of two. A building has its own range.
    float range = 2;
    float attackInterval = 1;
    int hpDamage = 20;
    int buildingHpDamage = 50;
    /// Seconds from the start of a swing to its damage.
    float hitInterval = 0.7f;
    /// The whole opening, in degrees.
    float coneOfFight = 30;
};

struct FighterStartAttackEvent : SharedGameEvent<EntityBehavior, Ref<FighterController>> {
    static void Describe(Type<FighterStartAttackEvent>& type) {
        DescribeChannel(type, "Fighter.Events.FighterStartAttackEvent");
    }
};

/// The attack animation has reached its hit frame.
struct FighterHitEvent : SharedGameEvent<EntityBehavior> {
    static void Describe(Type<FighterHitEvent>& type) { DescribeChannel(type, "Fighter.Events.FighterHitEvent"); }
};

/// Makes a hero swing at the opponents before it and the enemy buildings beside it. A swing hits all that is in reach
/// when it lands.
class FighterController : public EntityBehavior, public IPriorityController {
public:
    enum class STATE { PENDING_TARGET, ATTACKING };

    static constexpr int CHECK_BATTLE_FRAMES_COUNT = 5;

    static void Describe(Type<FighterController>& type);

    const Ref<FighterData>& GetFighterData() const { return _fighterData; }
    float FighterSqrRange() const { return _fighterSqrRange; }
    const PriorityLocker& GetPriorityLocker() const override { return _priorityLocker; }
    /// A swing is under way.
    bool IsSwinging() const;

    void StartAttack();

protected:
    void OnCreated() override;

private:
    void Update() override;

    void OnDeath();
    void FindOpponents();
    std::span<const Ref<CharacterEntity>> CharactersInReach();
    std::span<const Ref<BuildingController>> BuildingsInReach();
    bool IsInCone(const CharacterEntity& character) const;
    Routine HitRoutine();

    Ref<FighterData> _fighterData;
    EffectsList _attackEffects;
    /// Its forward is the axis of the cone.
    Ref<Transform> _transformRotation;
    Ref<FighterStartAttackEvent> _fighterStartAttackEvent;
    Ref<DeathEvent> _deathEvent;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<BuildingControllerRuntimeSet> _buildingsSet;
    Ref<ArmyController> _armyController;

    int _framesCount = 0;
    float _fighterSqrRange = 0;
    STATE _state = STATE::PENDING_TARGET;
    double _startAttackTime = 0;
    std::vector<Ref<CharacterEntity>> _pendingInsideRadius;
    std::vector<Ref<BuildingController>> _pendingBuildingsInsideRadius;
    PriorityLocker _priorityLocker{10};
    RoutineHandle _hitRoutine;
};

}  // namespace game
