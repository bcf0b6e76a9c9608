#pragma once

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

class ArmyData;
class ArmyRuntimeSet;
struct ArmyOutEvent;
enum class OutCause;

struct HeroRespawnerData : DataAsset {
    static void Describe(Type<HeroRespawnerData>& type);

    /// Seconds from the death to the new hero.
    float respawnTime = 5;
    Ref<SceneObject> toRespawn;
};

/// A dead hero is about to be removed.
struct HeroDestroyedEvent : GameEvent<Ref<EntityBehavior>> {
    static void Describe(Type<HeroDestroyedEvent>& type) { DescribeChannel(type, "Hero.Events.HeroDestroyedEvent"); }
};

/// Replaces a dead hero with a new one where it started, unless the level has gone by then or his army is out. The
/// body of a hero whose army is out goes at once.
class HeroRespawner : public EntityBehavior {
public:
    static void Describe(Type<HeroRespawner>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { _initialPosition = GetTransform().Position(); }

private:
    void OnDeath();
    void OnArmyOut(Ref<ArmyData> army, OutCause cause, Ref<ArmyData> felledBy);
    void RemoveBody();

    Ref<HeroRespawnerData> _heroRespawnerData;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<DeathEvent> _deathEvent;
    Ref<ArmyOutEvent> _armyOutEvent;
    Ref<HeroDestroyedEvent> _heroDestroyedEvent;

    Vec3 _initialPosition;
};

}  // namespace game
