#pragma once

#include <string>

#include "game/layer.h"
#include "gameplay/effects/curved_move_tween.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class InventoryData;
class ResourceReward;
class ResourceRewardData;

struct ResourceSpenderData : DataAsset {
    static void Describe(Type<ResourceSpenderData>& type);

    /// Seconds from a spend to its callback.
    float spendDelay = 0.5f;
    /// Units that one flying piece stands for.
    int resourcesRewardAmount = 2;
    Vec3 spawnScale{1};
    CurvedMoveTween::CurvedMoveData resourceCurvedMoveData;
    Curve moveYCurve;
    float maxTweenY = 5;
};

/// A piece has left the hero's back.
struct ResourcesSpenderUpdateEvent : SharedGameEvent<EntityBehavior, Ref<ResourceReward>> {
    static void Describe(Type<ResourcesSpenderUpdateEvent>& type) {
        DescribeChannel(type, "Builder.Events.ResourcesSpenderUpdateEvent");
    }
};

/// Takes resources out of a hero's inventory, and throws them at whatever they pay for.
class ResourcesSpender : public EntityBehavior {
public:
    static void Describe(Type<ResourcesSpender>& type);

    /// The callback outlives the hero, but not its level.
    void SpendResources(const Ref<ResourceRewardData>& resource, const std::string& fromName, float amount,
                        const Vec3& target, Callback<> completeCallback = {});
    /// Only the flying pieces: one at least.
    void SpawnResources(const Ref<ResourceRewardData>& resource, float amount, const Vec3& target);

protected:
    void OnCreated() override;

private:
    Ref<Transform> _spawnTransform;
    Ref<ResourceSpenderData> _resourceSpenderData;
    Ref<InventoryData> _inventoryData;
    Ref<ResourcesSpenderUpdateEvent> _resourcesSpenderUpdateEvent;
};

}  // namespace game
