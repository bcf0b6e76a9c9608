/*
 * Draws nearby pickups to a hero and credits them. Update claims a pickup by moving it from the
 * shared set to the hero's own list, then starts a MagnetRoutine for it. The routine waits its
 * turn, flies the pickup to the collect point, and credits the inventory before it raises the
 * collect event. Death disables the behaviour, and destruction releases the claims that are still
 * open.
 */
#include "game/resources/resource_reward_collector_controller.h"

#include "game/economy/inventory_data.h"
#include "game/resources/resource_reward.h"

namespace game {

void ResourceRewardCollectorData::Describe(Type<ResourceRewardCollectorData>& type) {
    type.Name("ResourceRewardCollector.Data.ResourceRewardCollectorData")
        .Field("magnetRange", &ResourceRewardCollectorData::magnetRange, AtLeast{0, "a reach cannot be negative"})
        .Field("collectDelay", &ResourceRewardCollectorData::collectDelay, AtLeast{0, "a time cannot be negative"})
        .Field("curvedMoveData", &ResourceRewardCollectorData::curvedMoveData);
}

void ResourceRewardCollectorController::Describe(Type<ResourceRewardCollectorController>& type) {
    type.Name("ResourceRewardCollector.Behaviour.ResourceRewardCollectorController")
        .Base<EntityBehavior>()
        .Inject("_resourceRewardCollectorData", &ResourceRewardCollectorController::_resourceRewardCollectorData)
        .Inject("_inventory", &ResourceRewardCollectorController::_inventory)
        .Field("_collectTransform", &ResourceRewardCollectorController::_collectTransform)
        .Inject("resourcesRewardIngameSet", &ResourceRewardCollectorController::resourcesRewardIngameSet)
        .Inject("_collectEvent", &ResourceRewardCollectorController::_collectEvent)
        .Inject("_deathEvent", &ResourceRewardCollectorController::_deathEvent);
}

void ResourceRewardCollectorController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_resourceRewardCollectorData, "_resourceRewardCollectorData");
    Require(_collectTransform, "_collectTransform");
    // Computed once, so a later change of magnetRange in the data does not reach this hero.
    _sqrMagnetRange = _resourceRewardCollectorData->magnetRange * _resourceRewardCollectorData->magnetRange;
    Listen(_deathEvent, &ResourceRewardCollectorController::OnDeath);
    _inventory->Init(this);
}

// Follows Init, which OnCreated has already run on the same inventory.
void ResourceRewardCollectorController::OnStarted() { _inventory->CallInitEvent(this); }

void ResourceRewardCollectorController::OnDestroyed() {
    // Nobody else may claim these, so they would hang where they are for the rest of the match.
    for (const Ref<ResourceReward>& reward : _resourceRewards) {
        if (reward && !reward->GetSceneObject().IsDoomed()) reward->SetCanRespawn();
    }
}

void ResourceRewardCollectorController::Update() {
    const Vec3 position = GetTransform().Position();
    // Runs backwards because a claim removes the entry at i, and the entries still to be visited
    // keep their places.
    for (int i = resourcesRewardIngameSet->Count() - 1; i >= 0; --i) {
        // A copy, since Remove would leave a reference into the list pointing at another entry or
        // none.
        const Ref<ResourceReward> reward = resourcesRewardIngameSet->List()[i];
        // Both sides are squared: a range of 4 gives 16, so an offset of (3, 0, 2) with 13 is
        // claimed and (3, 0, 3) with 18 is not.
        if (!reward->CanMagnet() || SqrLength(reward->GetTransform().Position() - position) > _sqrMagnetRange) continue;
        // Leaving the shared set is what makes the claim exclusive: another hero's Update no
        // longer finds the pickup.
        resourcesRewardIngameSet->Remove(reward);
        // Must precede the routine, which subtracts 1 from this list's size; on an empty list the
        // unsigned result would wrap.
        _resourceRewards.push_back(reward);
        StartRoutine(MagnetRoutine(reward));
    }
}

Routine ResourceRewardCollectorController::MagnetRoutine(Ref<ResourceReward> reward) {
    // Earlier claims still under way. With three in the list, ahead is 2, and a collectDelay of
    // 0.1 holds this flight back for 0.2 seconds.
    const auto ahead = static_cast<float>(_resourceRewards.size() - 1);
    if (ahead > 0) co_await WaitForSeconds(_resourceRewardCollectorData->collectDelay * ahead);

    if (reward) {
        // Takes the body away from the physics, which would otherwise pull against the tween.
        reward->PhysicsBody()->SetKinematic(true);
        const auto flight = std::make_shared<CurvedMoveTween>(_resourceRewardCollectorData->curvedMoveData,
                                                              reward->GetTransform(), _collectTransform);
        flight->Start();
        while (reward && flight->State() != ATween::STATE::COMPLETED) co_await NextFrame();
    }
    // Done before the check below, so that a vanished pickup stops lengthening the wait of later
    // ones.
    std::erase(_resourceRewards, reward);
    if (!reward) co_return;  // The pool has been cleared for the next match.

    // Kind, amount and source are read first, so the credit does not depend on what Collect leaves
    // of the pickup.
    const Ref<ResourceRewardData> kind = reward->Data();
    const int amount = reward->Amount();
    const std::string fromName = reward->FromName();
    reward->Collect(this);
    _inventory->Collect(this, kind, fromName, static_cast<float>(amount));
    _collectEvent->Trigger(*this, kind, amount);
}

}  // namespace game
