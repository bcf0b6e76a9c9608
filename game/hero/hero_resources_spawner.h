#pragma once

#include "game/economy/inventory_data.h"
#include "gameplay/entities/health.h"

namespace game {

struct HeroResourceSpawnerData : DataAsset {
    static void Describe(Type<HeroResourceSpawnerData>& type);

    /// The upward impulse of each pickup.
    float emitForce = 5;
    /// Of each kind. A larger load makes each pickup worth more.
    int maxSpawnedRewards = 50;
};

/// Spills what a hero carried when it dies, for anybody to pick up.
class HeroResourcesSpawner : public EntityBehavior {
public:
    static constexpr const char* FROM_HERO_NAME = "Hero";

    static void Describe(Type<HeroResourcesSpawner>& type);

protected:
    void OnCreated() override;

private:
    void OnDeath();
    void Spill(const ResourceRewardData& kind, float amount);

    Ref<HeroResourceSpawnerData> _heroResourceSpawnerData;
    Ref<InventoryData> _inventoryData;
    Ref<DeathEvent> _deathEvent;
};

}  // namespace game
