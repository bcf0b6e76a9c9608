/*
 * Waits after a node's death, puts a new instance in its place and destroys the old one. The
 * routine belongs to the old node, which therefore has to exist until the replacement stands.
 */
#include "game/resources/resource_respawner.h"

#include "game/match/in_game_spawner_root.h"

namespace game {

void ResourceRespawnerData::Describe(Type<ResourceRespawnerData>& type) {
    type.Name("Resources.Data.ResourceRespawnerData")
        .Field("template", &ResourceRespawnerData::nodeTemplate)
        .Field("respawnTime", &ResourceRespawnerData::respawnTime, AtLeast{0, "a time cannot be negative"});
}

void ResourceRespawner::Describe(Type<ResourceRespawner>& type) {
    type.Name("Resources.Behaviour.ResourceRespawner")
        .Base<EntityBehavior>()
        .Field("_resourceRespawnerData", &ResourceRespawner::_resourceRespawnerData)
        .Field("_respawnEffects", &ResourceRespawner::_respawnEffects)
        .Inject("_inGameSpawnerRoot", &ResourceRespawner::_inGameSpawnerRoot)
        .Inject("_deathEvent", &ResourceRespawner::_deathEvent);
}

void ResourceRespawner::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_deathEvent, &ResourceRespawner::OnDeath);
}

Routine ResourceRespawner::RespawnRoutine() {
    co_await WaitForSeconds(_resourceRespawnerData->respawnTime);
    // A reference into the old node, so its last use must come before Destroy.
    const Transform& pose = GetTransform();
    const Ref<ResourceRespawner> fresh = Instantiate(
        _resourceRespawnerData->nodeTemplate,
        {.parent = _inGameSpawnerRoot->InGameRoot(), .position = pose.Position(), .rotation = pose.Rotation()});
    // The spawn arguments carry position and rotation but no scale, so a resized node passes its
    // scale on here.
    fresh->GetTransform().SetLocalScale(pose.LocalScale());
    // Plays the effects of the fresh node, as this one is about to go.
    fresh->Respawn();
    Destroy(GetSceneObject());
}

}  // namespace game
