#include "game/hero/hero_respawner.h"

#include "core/toolkit/sequence.h"
#include "engine/scene/scene.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"

namespace game {

namespace {

/// The share of the respawn time for which the body stays.
constexpr float BODY_TIME_SHARE = 0.95f;

}  // namespace

void HeroRespawnerData::Describe(Type<HeroRespawnerData>& type) {
    type.Name("Hero.Data.HeroRespawnerData")
        .Field("respawnTime", &HeroRespawnerData::respawnTime, AtLeast{0, "a time cannot be negative"})
        .Field("toRespawn", &HeroRespawnerData::toRespawn);
}

void HeroRespawner::Describe(Type<HeroRespawner>& type) {
    type.Name("Hero.Behaviour.HeroRespawner")
        .Base<EntityBehavior>()
        .Field("_heroRespawnerData", &HeroRespawner::_heroRespawnerData)
        .Inject("_armyRuntimeSet", &HeroRespawner::_armyRuntimeSet)
        .Inject("_deathEvent", &HeroRespawner::_deathEvent)
        .Inject("_armyOutEvent", &HeroRespawner::_armyOutEvent)
        .Inject("_heroDestroyedEvent", &HeroRespawner::_heroDestroyedEvent);
}

void HeroRespawner::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_deathEvent, &HeroRespawner::OnDeath);
    if (_armyOutEvent) Listen(_armyOutEvent, &HeroRespawner::OnArmyOut);
}

void HeroRespawner::OnArmyOut(Ref<ArmyData> army, OutCause, Ref<ArmyData>) {
    const Ref<Health> health = GetEntity()->GetEntityBehavior<Health>();
    // He falls as his army goes out; one who had fallen before leaves his body no longer.
    if (army == ArmyOf(*GetEntity()) && health && !health->IsAlive()) RemoveBody();
}

void HeroRespawner::OnDeath() {
    const Placement placement{GetTransform().Parent(), _initialPosition, std::nullopt};
    // The army may go out while he is dead, as well as by his fall.
    const auto respawn = [placement, original = _heroRespawnerData->toRespawn, armies = _armyRuntimeSet,
                          army = ArmyOf(*GetEntity())](Scene& level) {
        if (!level.IsLoaded() || (armies && army && armies->IsOut(army))) return;
        const Ref<SceneObject> hero = Instantiate(original, placement);
        if (!placement.parent) Scenes::Move(*hero, level);
    };
    const float respawnTime = _heroRespawnerData->respawnTime;
    Sequence::Run({this, &HeroRespawner::RemoveBody}, respawnTime * BODY_TIME_SHARE);
    Sequence::Run({GetSceneObject().GetScene(), respawn}, respawnTime);
}

void HeroRespawner::RemoveBody() {
    _heroDestroyedEvent->Trigger(this);
    Destroy(Ref(GetSceneObject()));
}

}  // namespace game
