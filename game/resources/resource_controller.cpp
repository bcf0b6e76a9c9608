/*
 * Runs a harvestable node from its creation to its end. OnCreated joins the shared set of nodes
 * and subscribes to health, death and match time. Harvest lowers the health, and the handlers
 * answer with a harvested event that carries a pickup count and the units in each. Felling and
 * over-time both pass through Die, which takes the node out of the set before the reward is
 * announced.
 */
#include "game/resources/resource_controller.h"

namespace game {

void ResourcesControllerIngameSet::Describe(Type<ResourcesControllerIngameSet>& type) {
    type.Name("Resources.Data.ResourcesControllerIngameSet");
}

void ResourceController::Describe(Type<ResourceController>& type) {
    type.Name("Resources.Behaviour.ResourceController")
        .Base<EntityBehavior>()
        .Field("_resourceData", &ResourceController::_resourceData)
        .Field("_hitEffects", &ResourceController::_hitEffects)
        .Field("_deathEffects", &ResourceController::_deathEffects)
        .Field("_toDeativateOnDeath", &ResourceController::_toDeativateOnDeath)
        .Inject("resourcesControllerIngameSet", &ResourceController::resourcesControllerIngameSet)
        .Inject("_hpUpdateEvent", &ResourceController::_hpUpdateEvent)
        .Inject("_deathEvent", &ResourceController::_deathEvent)
        .Inject("_resourceHarvestedEvent", &ResourceController::_resourceHarvestedEvent)
        .Inject("_resourceSuddenDeathEvent", &ResourceController::_resourceSuddenDeathEvent)
        .Inject("_timeEvent", &ResourceController::_timeEvent)
        .Sibling("_health", &ResourceController::_health);
}

void ResourceController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_resourceData, "_resourceData");
    Listen(_hpUpdateEvent, &ResourceController::OnHpUpdated);
    Listen(_deathEvent, &ResourceController::OnDeath);
    Listen(_timeEvent, &ResourceController::OnTime);
    resourcesControllerIngameSet->Add(this);
}

// A node that went through Die has left the set already, so Remove must accept one that is absent.
void ResourceController::OnDestroyed() { resourcesControllerIngameSet->Remove(this); }

void ResourceController::Harvest(int amount, const Ref<HarversterController>& harvester) {
    // Set before the health drops, so that whatever reacts to the loss finds the harvester of this
    // stroke.
    _lastHarverster = harvester;
    _health->DecrementHp(amount, nullptr, {});
    _hitEffects.Trigger();
}

void ResourceController::OnHpUpdated() { _resourceHarvestedEvent->Trigger(this, _resourceData->hitReward, 0); }

void ResourceController::OnDeath() {
    Die();
    _resourceHarvestedEvent->Trigger(this, _resourceData->destroyedReward, 0);
}

void ResourceController::OnTime(TimeManager::State state, bool changed, float /*remaining*/) {
    // Acts on the change into over-time and ignores the later reports of the same state, which
    // would pay the reward again.
    if (state != TimeManager::State::OVER_TIME || !changed) return;
    Die();
    // With a destroyedReward of 10 this is one pickup worth 10 units, where felling throws ten
    // pickups.
    _resourceHarvestedEvent->Trigger(this, SUDDEN_DEATH_SPAWNED_REWARDS_COUNT, _resourceData->destroyedReward);
    _resourceSuddenDeathEvent->Trigger(*this);
}

void ResourceController::Die() {
    resourcesControllerIngameSet->Remove(this);
    _deathEffects.Trigger();
    for (const Ref<SceneObject>& object : _toDeativateOnDeath) {
        if (object) object->SetActive(false);
    }
}

}  // namespace game
