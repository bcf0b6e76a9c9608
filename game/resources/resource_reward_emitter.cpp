/*
 * Turns a node's harvested event into pickups thrown from the spawner transform. The node decides
 * how many and how much; the emitter's data decides which kind and with what force. Instances come
 * from the shared pool.
 */
#include "game/resources/resource_reward_emitter.h"

#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void ResourceRewardEmitterData::Describe(Type<ResourceRewardEmitterData>& type) {
    type.Name("Resources.Data.ResourceRewardEmitterData")
        .Field("emitForce", &ResourceRewardEmitterData::emitForce, AtLeast{0, "a force cannot be negative"})
        .Field("resourceRewardData", &ResourceRewardEmitterData::resourceRewardData);
}

void ResourceRewardEmitter::Describe(Type<ResourceRewardEmitter>& type) {
    type.Name("Resources.Behaviour.ResourceRewardEmitter")
        .Base<EntityBehavior>()
        .Field("_resourceRewardEmitterData", &ResourceRewardEmitter::_resourceRewardEmitterData)
        .Field("_spawnerTransform", &ResourceRewardEmitter::_spawnerTransform)
        .Inject("_resourceHarvestedEvent", &ResourceRewardEmitter::_resourceHarvestedEvent);
}

void ResourceRewardEmitter::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_resourceRewardEmitterData, "_resourceRewardEmitterData");
    Require(_spawnerTransform, "_spawnerTransform");
    Listen(_resourceHarvestedEvent, &ResourceRewardEmitter::OnHarvested);
}

void ResourceRewardEmitter::OnHarvested(Ref<ResourceController> node, int pickups, int amountPerPickup) {
    // The event also reports other nodes, so without this test a single stroke would make their
    // emitters throw too.
    if (!SameEntity(node, this)) return;
    const ResourceRewardEmitterData& data = *_resourceRewardEmitterData;
    // For 10 pickups of amount 0, ten are thrown at their kind's default; for 1 of amount 10, a
    // single one worth 10. A count of 0 throws nothing.
    for (int i = 0; i < pickups; ++i) {
        // The pool may have none to give; that pickup is then dropped and the loop goes on.
        if (const auto pickup = ObjectsPool::Instance()->GetAvailable(data.resourceRewardData->rewardTemplate)) {
            pickup->TossFrom(*_spawnerTransform, data.emitForce, node->GetResourceData()->Name(), amountPerPickup);
        }
    }
}

}  // namespace game
