#pragma once

#include <vector>

#include "game/layer.h"
#include "gameplay/effects/curved_move_tween.h"
#include "gameplay/entities/health.h"

namespace game {

class InventoryData;
class ResourceReward;
class ResourceRewardData;
class ResourcesRewardIngameSet;

struct ResourceRewardCollectorData : DataAsset {
    static void Describe(Type<ResourceRewardCollectorData>& type);

    float magnetRange = 4;
    /// Seconds between the flights of pickups that are claimed together.
    float collectDelay = 0.1f;
    CurvedMoveTween::CurvedMoveData curvedMoveData;
};

/// (kind, amount): a pickup has been credited to the hero.
struct CollectEvent : SharedGameEvent<EntityBehavior, Ref<ResourceRewardData>, int> {
    static void Describe(Type<CollectEvent>& type) {
        DescribeChannel(type, "ResourceRewardCollector.Events.CollectEvent");
    }
};

/// A hero's magnet: registers its inventory, draws in the pickups around it and credits them.
class ResourceRewardCollectorController : public EntityBehavior {
public:
    static void Describe(Type<ResourceRewardCollectorController>& type);

    float SqrMagnetRange() const { return _sqrMagnetRange; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Update() override;
    void OnDeath() { SetEnabled(false); }
    Routine MagnetRoutine(Ref<ResourceReward> reward);

    Ref<ResourceRewardCollectorData> _resourceRewardCollectorData;
    Ref<InventoryData> _inventory;
    /// Where the pickups fly to.
    Ref<Transform> _collectTransform;
    Ref<ResourcesRewardIngameSet> resourcesRewardIngameSet;
    Ref<CollectEvent> _collectEvent;
    Ref<DeathEvent> _deathEvent;

    float _sqrMagnetRange = 0;
    /// Claimed, and not yet credited.
    std::vector<Ref<ResourceReward>> _resourceRewards;
};

}  // namespace game
