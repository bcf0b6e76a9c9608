/*
 * Pays for something out of the hero's inventory and shows the payment as pieces flying to a
 * target. SpendResources books the spend, launches the pieces and then schedules the caller's
 * callback. SpawnResources does the flying part alone and leaves the inventory as it is. The
 * pieces come from the objects pool and are released for reuse when they land.
 */
#include "game/hero/resources_spender.h"

#include "core/toolkit/sequence.h"
#include "engine/scene/scene.h"
#include "game/economy/inventory_data.h"
#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void ResourceSpenderData::Describe(Type<ResourceSpenderData>& type) {
    type.Name("Builder.Data.ResourceSpenderData")
        .Field("spendDelay", &ResourceSpenderData::spendDelay, AtLeast{0, "a time cannot be negative"})
        .Field("resourcesRewardAmount", &ResourceSpenderData::resourcesRewardAmount,
               AtLeast{0, "a count cannot be negative"})
        .Field("spawnScale", &ResourceSpenderData::spawnScale)
        .Field("resourceCurvedMoveData", &ResourceSpenderData::resourceCurvedMoveData)
        .Field("moveYCurve", &ResourceSpenderData::moveYCurve)
        .Field("maxTweenY", &ResourceSpenderData::maxTweenY);
}

void ResourcesSpender::Describe(Type<ResourcesSpender>& type) {
    type.Name("Builder.Behaviour.ResourcesSpender")
        .Base<EntityBehavior>()
        .Field("_spawnTransform", &ResourcesSpender::_spawnTransform)
        .Field("_resourceSpenderData", &ResourcesSpender::_resourceSpenderData)
        .Inject("_inventoryData", &ResourcesSpender::_inventoryData)
        .Inject("_resourcesSpenderUpdateEvent", &ResourcesSpender::_resourcesSpenderUpdateEvent);
}

void ResourcesSpender::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_spawnTransform, "_spawnTransform");
}

void ResourcesSpender::SpendResources(const Ref<ResourceRewardData>& resource, const std::string& fromName,
                                      float amount, const Vec3& target, Callback<> completeCallback) {
    _inventoryData->Spend(this, resource, fromName, amount);
    SpawnResources(resource, amount, target);
    if (!completeCallback) return;

    // Holds its own copy of the callback and nothing of this behaviour, so it can still run after
    // the hero is gone. The check on the level keeps the callback from running once its scene is
    // unloaded.
    const auto complete = [completeCallback](Scene& level) {
        if (level.IsLoaded()) completeCallback();
    };
    // The delay is counted from the spend and is not tied to the landing of the pieces, so a
    // change to their flight time does not move the callback.
    Sequence::Run({GetSceneObject().GetScene(), complete}, _resourceSpenderData->spendDelay);
}

void ResourcesSpender::SpawnResources(const Ref<ResourceRewardData>& resource, float amount, const Vec3& target) {
    const ResourceSpenderData& data = *_resourceSpenderData;
    // Rounds down, but never below one: at 2 units a piece, 7 units throw 3 pieces and 1 unit
    // still throws 1. The inner max keeps a reward amount of 0, which the asset allows, from
    // dividing by zero.
    const int count = std::max(1, FloorToInt(amount / static_cast<float>(std::max(data.resourcesRewardAmount, 1))));
    for (int i = 0; i < count; ++i) {
        const Ref<ResourceReward> piece = ObjectsPool::Instance()->GetAvailable(resource->backpackTemplate);
        // With nothing to be had from the pool, this piece is left out and not announced; the
        // spend itself is already booked.
        if (!piece) continue;

        Transform& flying = piece->GetTransform();
        // A pooled piece still has the pose and scale of its last use, so all three are set before
        // the flight starts.
        flying.SetPosition(_spawnTransform->Position());
        flying.SetRotation(_spawnTransform->Rotation());
        flying.SetLocalScale(data.spawnScale);
        const Callback<> landed{piece, &ResourceReward::SetCanRespawn};
        std::make_shared<CurvedMoveTween>(data.resourceCurvedMoveData, flying, target, landed)->Start();
        _resourcesSpenderUpdateEvent->Trigger(*this, piece);
    }
}

}  // namespace game
