/*
 * When the hero dies, walks through its inventory and tosses pickups for each kind of resource.
 * The amount is counted in whole bundles, and a cap on the number of pickups is made up for by
 * raising the worth of each.
 */
#include "game/hero/hero_resources_spawner.h"

#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void HeroResourceSpawnerData::Describe(Type<HeroResourceSpawnerData>& type) {
    type.Name("Hero.Data.HeroResourceSpawnerData")
        .Field("emitForce", &HeroResourceSpawnerData::emitForce, AtLeast{0, "a force cannot be negative"})
        .Field("maxSpawnedRewards", &HeroResourceSpawnerData::maxSpawnedRewards,
               AtLeast{0, "a count cannot be negative"});
}

void HeroResourcesSpawner::Describe(Type<HeroResourcesSpawner>& type) {
    type.Name("Hero.Behaviour.HeroResourcesSpawner")
        .Base<EntityBehavior>()
        .Field("_heroResourceSpawnerData", &HeroResourcesSpawner::_heroResourceSpawnerData)
        .Inject("_inventoryData", &HeroResourcesSpawner::_inventoryData)
        .Inject("_deathEvent", &HeroResourcesSpawner::_deathEvent);
}

void HeroResourcesSpawner::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_deathEvent, &HeroResourcesSpawner::OnDeath);
}

void HeroResourcesSpawner::OnDeath() {
    for (const auto& [kind, amount] : _inventoryData->GetInventory(this)) Spill(*kind, amount);
}

void HeroResourcesSpawner::Spill(const ResourceRewardData& kind, float amount) {
    // A kind without a positive bundle size would make the division below meaningless.
    if (kind.collectAmount <= 0) return;
    // Only whole bundles are spilled: 47 at 10 a bundle gives 4, and the remaining 7 are not
    // dropped.
    const int bundles = FloorToInt(amount / static_cast<float>(kind.collectAmount));
    const int count = std::min(bundles, _heroResourceSpawnerData->maxSpawnedRewards);

    for (int i = 0; i < count; ++i) {
        const Ref<ResourceReward> pickup = ObjectsPool::Instance()->GetAvailable(kind.rewardTemplate);
        if (!pickup) continue;
        // With 60 bundles of 10 and a cap of 50, each pickup is worth 600 / 50 = 12. Rounding down
        // keeps the total from exceeding the bundles, and the double keeps the product from
        // overflowing an int. A count of zero never gets here.
        const int worth = FloorToInt(static_cast<double>(bundles) * kind.collectAmount / count);
        pickup->TossFrom(GetTransform(), _heroResourceSpawnerData->emitForce, FROM_HERO_NAME, worth);
    }
}

}  // namespace game
