/*
 * Declares the emitter that sits on a node's entity and throws its pickups, and the data that sets
 * their kind and force. It hears of strokes and felling through the harvested event.
 */
#pragma once

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class ResourceController;
struct ResourceHarvestedEvent;
class ResourceRewardData;

struct ResourceRewardEmitterData : DataAsset {
    static void Describe(Type<ResourceRewardEmitterData>& type);

    // Applied to each pickup by itself, not shared out among them.
    float emitForce = 10;
    Ref<ResourceRewardData> resourceRewardData;
};

/// Throws the pickups that its node gives up.
class ResourceRewardEmitter : public EntityBehavior {
public:
    static void Describe(Type<ResourceRewardEmitter>& type);

    const Ref<ResourceRewardEmitterData>& GetResourceRewardEmitterData() const { return _resourceRewardEmitterData; }

protected:
    void OnCreated() override;

private:
    void OnHarvested(Ref<ResourceController> node, int pickups, int amountPerPickup);

    Ref<ResourceRewardEmitterData> _resourceRewardEmitterData;
    // Where pickups start from; OnCreated requires it.
    Ref<Transform> _spawnerTransform;
    Ref<ResourceHarvestedEvent> _resourceHarvestedEvent;
};

}  // namespace game
