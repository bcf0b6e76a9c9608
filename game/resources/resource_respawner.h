#pragma once

#include "game/layer.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"

namespace game {

class InGameSpawnerRoot;
class ResourceRespawner;

struct ResourceRespawnerData : DataAsset {
    static void Describe(Type<ResourceRespawnerData>& type);

    /// In content: "template".
    Ref<ResourceRespawner> nodeTemplate;
    float respawnTime = 10;
};

/// Replaces its node with a fresh one, some time after it was felled.
class ResourceRespawner : public EntityBehavior {
public:
    static void Describe(Type<ResourceRespawner>& type);

    /// Called on the fresh node.
    void Respawn() const { _respawnEffects.Trigger(); }

protected:
    void OnCreated() override;

private:
    void OnDeath() { StartRoutine(RespawnRoutine()); }
    Routine RespawnRoutine();

    Ref<ResourceRespawnerData> _resourceRespawnerData;
    EffectsList _respawnEffects;
    Ref<InGameSpawnerRoot> _inGameSpawnerRoot;
    Ref<DeathEvent> _deathEvent;
};

}  // namespace game
