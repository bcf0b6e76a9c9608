#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "game/common/obstacles_controller_avoider.h"
#include "game/hero/character_entity.h"
#include "game/match/state_machine.h"
#include "game/units/crow_data.h"
#include "game/units/unit_data.h"
#include "gameplay/entities/health.h"

namespace analytics {
class AnalyticsManager;
}

namespace game {

class ArmyController;
class ArmyRuntimeSet;
class BaseWeapon;
class BuildingController;
class BuildingControllerRuntimeSet;
class CharacterMover;
class InGameState;
class RuntimeTargetData;
struct ArmyControllerKilledEvent;
class ArmyData;
struct WorldBoundsData;

/// A soldier has got a commander: when it is bought, and again when a respawned hero adopts it.
struct UnitAddedEvent : GameEvent<Ref<UnitController>> {
    static void Describe(Type<UnitAddedEvent>& type) { DescribeChannel(type, "Unit.Events.UnitAddedEvent"); }
};

/// A soldier is being destroyed.
struct UnitRemovedEvent : GameEvent<Ref<UnitController>> {
    static void Describe(Type<UnitRemovedEvent>& type) { DescribeChannel(type, "Unit.Events.UnitRemovedEvent"); }
};

using UnitState = StateMachine<UnitController>::IState;

/// A soldier. Its states decide where it goes; it moves, keeps clear of its neighbours, and finds them targets.
/// It acts only while the match is played.
class UnitController : public EntityBehavior {
public:
    /// The side of the square in which it minds its neighbours.
    static constexpr float BOUNDS_SIZE = 5;
    static constexpr int CHECK_QUADTREE_FRAMES_INTERVAL = 10;

    static void Describe(Type<UnitController>& type);

    /// Whoever makes a soldier calls this once, at once.
    void Init(const Ref<ArmyController>& commander, const Ref<Transform>& commanderRotateTransform);
    /// In place of `Init` while the army's hero is dead: it stands and waits for the next.
    void InitWithoutCommander(const Ref<ArmyData>& army);
    void UpdateCommander(const Ref<ArmyController>& commander, const Ref<Transform>& commanderRotateTransform);
    /// While it flies from the barracks, it does nothing itself.
    void SetFlying(bool flying);

    /// Unset from its hero's death until the next adopts it.
    const Ref<ArmyController>& Commander() const { return _commander; }
    const Ref<Transform>& CommanderRotateTransform() const { return _commanderRotateTransform; }
    const Ref<ArmyData>& GetArmyData() const { return _armyData; }
    const Ref<UnitData>& GetUnitData() const { return _unitData; }
    const Ref<CharacterMover>& GetCharacterMover() const { return _characterMover; }
    const Ref<ArmyRuntimeSet>& GetArmyRuntimeSet() const { return _armyRuntimeSet; }
    const Ref<BaseWeapon>& Weapon() const { return _weapon; }
    Transform& RotateTransform() const { return *_rotateTransform; }
    const Ref<CharacterEntityRuntimeData>& GetCharacterEntityRuntimeData() const { return _characterEntityRuntimeData; }

    void ForceState(std::shared_ptr<UnitState> state);
    const StateMachine<UnitController>& States() const { return _stateMachine; }
    bool EnableSeparation() const { return _enableSeparation; }
    void SetEnableSeparation(bool enable) { _enableSeparation = enable; }

    /// One frame's worth of each.
    void MoveTo(const Vec3& target, float deltaTime);
    void RotateTo(const Transform& target, float deltaTime);

    /// Among those within its commander's radius of him, or anywhere on the field for a soldier without one.
    Ref<CharacterEntity> GetClosestOpponent() const;

    // These need a commander. The searches go around it, within its radius.
    /// The first that it finds, which need not be the nearest.
    Ref<ArmyController> GetClosestArmyController() const;
    Ref<BuildingController> GetClosestOpponentBuilding() const;
    Vec3 GetFormationPosition() const;

    /// What its army's target marker is told.
    void AddTarget(const Ref<Transform>& target);
    void RemoveTarget();

    void DebugDoKill();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Update() override;

    void JoinArmy(const Ref<ArmyData>& army);
    void RefreshEnabled();
    void OnDeath();
    void OnCommanderKilled(Ref<ArmyController> commander);
    void FindNeighbours();
    Vec3 Separation() const;
    void TurnTowards(const Vec3& direction, float deltaTime);

    Ref<UnitData> _unitData;
    Ref<CrowData> _crowData;
    /// The part that faces where it goes. Not the mover's own, which would overrule it.
    Ref<Transform> _rotateTransform;
    Ref<Renderer> _renderer;
    Ref<BaseWeapon> _weapon;
    Ref<CharacterMover> _characterMover;
    Ref<CharacterEntity> _characterEntity;
    Ref<Health> _health;

    Ref<InGameState> _inGameState;
    Ref<RuntimeTargetData> _runtimeTargetData;
    Ref<AnalyticsManager> _analyticsManager;
    Ref<WorldBoundsData> _worldBoundsData;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<BuildingControllerRuntimeSet> _buildingsRuntimeSet;
    Ref<CharacterEntityRuntimeDataRuntimeSet> characterEntityRuntimeDataRuntimeSet;
    Ref<ObstaclesRuntimeSet> _obstaclesRuntimeSet;
    Ref<UnitAddedEvent> _unitAddedEvent;
    Ref<UnitRemovedEvent> _unitRemovedEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;
    Ref<DeathEvent> _deathEvent;

    StateMachine<UnitController> _stateMachine{*this};
    Ref<ArmyController> _commander;
    Ref<Transform> _commanderRotateTransform;
    Ref<ArmyData> _armyData;
    Ref<CharacterEntityRuntimeData> _characterEntityRuntimeData;
    ObstaclesControllerAvoider _obstaclesControllerAvoider;
    /// Who was near, and heavy enough to push it, at the last query. Their footprints are live, so the positions are
    /// current.
    std::vector<CharacterEntityRuntimeDataRuntimeSet::FootprintId> _surroundingEntities;
    int _quadTreeCheckFramesCount = 0;
    float _sqrLookRotation = 0;
    float _sqrStopDistance = 0;
    bool _enableSeparation = false;
    bool _flying = false;
};

}  // namespace game
