/*
 * Takes a pickup from throw to collection. Init resets it and lists it among the free pickups, a
 * delay then lets magnets take it, and Collect unlists it and announces the collector.
 * Deactivation unlists it as well, which covers pickups that nobody collected.
 */
#include "game/resources/resource_reward.h"

namespace game {

void ResourcesRewardIngameSet::Describe(Type<ResourcesRewardIngameSet>& type) {
    type.Name("Resources.Data.ResourcesRewardIngameSet");
}

void ResourceReward::Describe(Type<ResourceReward>& type) {
    type.Name("Resources.Behaviour.ResourceReward")
        .Base<SpawnableReward>()
        .Field("_resourceRewardData", &ResourceReward::_resourceRewardData)
        .Inject("_resourcesRewardIngameSet", &ResourceReward::_resourcesRewardIngameSet)
        .Inject("_resourceRewardCollectedEvent", &ResourceReward::_resourceRewardCollectedEvent)
        .Field("_displayEffects", &ResourceReward::_displayEffects)
        .Field("_collisionEffects", &ResourceReward::_collisionEffects);
}

void ResourceReward::OnCreated() {
    SpawnableReward::OnCreated();
    Require(_resourceRewardData, "_resourceRewardData");
}

void ResourceReward::OnDeactivated() {
    SpawnableReward::OnDeactivated();
    _resourcesRewardIngameSet->Remove(this);
}

int ResourceReward::Amount() const {
    // A specific amount of 10 wins over a collectAmount of 5; with 0 the pickup is worth 5.
    return SpecificRewardAmount() > 0 ? SpecificRewardAmount() : _resourceRewardData->collectAmount;
}

void ResourceReward::Init(const Vec3& direction, std::string_view fromName, int specificRewardAmount) {
    SpawnableReward::Init(direction, fromName, specificRewardAmount);
    // A pickup that is thrown again may still hold true from its last throw, which would let a
    // magnet take it at once.
    _canMagnet = false;
    _displayEffects.Stop();
    _collisionEffects.Stop();
    _displayEffects.Trigger();
    StartRoutine(ActivateCanCollectRoutine());
    _resourcesRewardIngameSet->Add(this);
}

Routine ResourceReward::ActivateCanCollectRoutine() {
    co_await WaitForSeconds(_resourceRewardData->collectDelay);
    _canMagnet = true;
}

void ResourceReward::Collect(const Ref<EntityBehavior>& collector) {
    SpawnableReward::Collect(collector);
    // Off the list before the event, so that listeners no longer find it among the free pickups.
    _resourcesRewardIngameSet->Remove(this);
    _resourceRewardCollectedEvent->Trigger(collector, this);
}

}  // namespace game
