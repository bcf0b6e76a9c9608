#pragma once

#include <optional>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "game/army/army_data.h"
#include "game/hero/range_data.h"
#include "gameplay/entities/health.h"

namespace game {

class ArmyController;
class ArmyRuntimeSet;
class CharacterEntity;
class CharacterMover;
struct UnitAddedEvent;
struct UnitRemovedEvent;

/// A hero has died, and its soldiers are without a commander.
struct ArmyControllerKilledEvent : GameEvent<Ref<ArmyController>> {
    static void Describe(Type<ArmyControllerKilledEvent>& type) {
        DescribeChannel(type, "Army.Events.ArmyControllerKilledEvent");
    }
};

/// The army's range step has changed; also raised when its commander starts.
struct ArmyRangeUpdatedEvent : SharedGameEvent<EntityBehavior, Ref<ArmyController>> {
    static void Describe(Type<ArmyRangeUpdatedEvent>& type) {
        DescribeChannel(type, "Army.Events.ArmyRangeUpdatedEvent");
    }
};

/// The army that a hero or a soldier fights for; none for anyone else.
Ref<ArmyData> ArmyOf(const Entity& fighter);
/// Whether that is a hero who has died. What he carried lies on the ground, and his counters show none of it.
bool IsFallenHero(const Entity& hero);

/// Makes a hero the commander of an army: it wears the colours, counts the soldiers and keeps them in formation.
class ArmyController : public EntityBehavior {
public:
    static void Describe(Type<ArmyController>& type);

    const Ref<ArmyData>& GetArmyData() const { return _armyData; }
    const Ref<Health>& GetHealth() const { return _health; }
    const Ref<CharacterEntity>& GetCharacterEntity() const { return _characterEntity; }
    /// The part of the hero that turns, and the formation with it.
    Ref<Transform> RotateTransform() const;
    int UnitsCount() const { return _unitsCount; }

    /// Null until it starts.
    const RangeData::RangeStep* CurrentRangeStep() const;
    float CurrentSqrRange() const { return _currentSqrRange; }
    /// Within this squared distance of the hero, its soldiers pick fights.
    float CurrentSqrRadius() const { return _currentSqrRange * 0.5f; }
    /// The step that the number of soldiers calls for.
    const RangeData::RangeStep& GetCurrentRangeStep() const;
    void UpdateRangeIfNeeded();

    /// The block for that kind of soldier, or null.
    ArmyFormations::UnitsFormation* GetUnitTransform(const Ref<UnitData>& unitData) const;
    void RemoveFromArmySet();
    void UpdateCharacterMaterial();

    void DebugDoKill();
    /// Takes half of its hit points.
    void DebugDoHit();

    Ref<RangeData> rangeData;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    int CurrentRangeStepIndex() const;
    void OnUnitAdded(Ref<UnitController> unit);
    void OnUnitRemoved(Ref<UnitController> unit);
    void OnDeath();

    Ref<ArmyData> _armyData;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    /// Unset: the first below the hero.
    Ref<SkinnedMeshRenderer> _characterSkinnedMeshRenderer;
    Ref<CharacterEntity> _characterEntity;
    Ref<CharacterMover> _characterMover;
    Ref<Health> _health;
    /// Empty: all that are below the hero.
    std::vector<Ref<TransformFormation>> _transformFormations;
    Ref<UnitAddedEvent> _unitAddedEvent;
    Ref<UnitRemovedEvent> _unitRemovedEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;
    Ref<ArmyRangeUpdatedEvent> _armyRangeUpdatedEvent;
    Ref<DeathEvent> _deathEvent;

    int _unitsCount = 0;
    /// Its place in `rangeData`; -1 until it starts.
    int _currentRangeStep = -1;
    float _currentSqrRange = 0;
};

}  // namespace game
