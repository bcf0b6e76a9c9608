#pragma once

#include <string>
#include <vector>

#include "game/buildings/building_controller_runtime_set.h"
#include "game/buildings/building_data.h"
#include "game/buildings/building_events.h"
#include "game/common/a_range_item_checker.h"
#include "game/common/resources_consumer.h"
#include "game/hero/character_entity.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"

namespace analytics {
class AnalyticsManager;
}

namespace game {

class ArmyData;

/// A tower, a barracks or a market: raised by pouring its recipe in, and a site again once it has been knocked down.
class BuildingController : public EntityBehavior, public IRangeItem, public IConsumer {
public:
    /// In seconds.
    static constexpr float BUILDING_ATTACK_INTERVAL = 10;

    static void Describe(Type<BuildingController>& type);

    const Ref<BuildingData>& GetBuildingData() const { return _buildingData; }
    const Ref<ArmyData>& GetArmyData() const { return _armyData; }
    const Ref<Health>& GetHealth() const { return _health; }
    const EntityRuntimeData& GetEntityRuntimeData() const { return _entityRuntimeData; }
    float AttackSqrRange() const { return _attaqueSqrRange; }
    float BuildSqrRange() const override { return _buildBuildSqrRange; }
    Transform& ToCheckTransform() const override { return GetTransform(); }

    const std::vector<Ref<ResourceRewardData>>& RecipeResources() const override { return _resourceRewardDatas; }
    /// It stands now.
    bool Completed() const override { return _built; }
    /// Both are 0 for a kind outside the recipe.
    float RemainingAmount(const Ref<ResourceRewardData>& kind) const override;
    float TotalAmount(const Ref<ResourceRewardData>& kind) const;
    /// The share of the whole recipe that has been poured; 1 for an empty recipe.
    float TotalProgress() const;
    /// What exceeds the recipe is lost. Throws for a kind outside it.
    void Consume(const Ref<ResourceRewardData>& kind, float amount) override;

    /// The army whose hit took its last hit points, until it is raised again; none when no army felled it.
    const Ref<ArmyData>& FelledBy() const { return _felledBy; }

    void SetBuilt(bool built);
    /// Both do nothing to one that does not stand.
    void DestroyBuilding();
    void ForceDestroyBuilding();

    void DebugDoKill();
    /// Takes half of its hit points.
    void DebugDoHit();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Ingredient {
        Ref<ResourceRewardData> kind;
        float needed = 0;
        float poured = 0;
    };

    void OnHpUpdated(Ref<EntityBehavior> from, int delta);
    void OnDeath(Ref<EntityBehavior> from, Vec3 hitDirection);
    void AnnounceDestruction();

    Ref<BuildingData> _buildingData;
    Ref<ArmyData> _armyData;
    Ref<ArmyData> _felledBy;
    EffectsList _hitEffects;
    EffectsList _destroyEffects;
    /// It stands from the first frame.
    bool _alreadyBuilt = false;
    /// Must not initialise itself.
    Ref<Health> _health;
    Ref<AnalyticsManager> _analyticsManager;
    Ref<BuildingControllerRuntimeSet> _buildingControllerRuntimeSet;
    Ref<BuildingBuildUpdatedEvent> _buildingBuildUpdatedEvent;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<BuildingHpUpdatedEvent> _buildingHpUpdatedEvent;
    Ref<BuildingDestroyedEvent> _buildingDestroyedEvent;
    Ref<BuildingAttackedEvent> _buildingAttackedEvent;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;

    /// One for each kind.
    std::vector<Ingredient> _recipe;
    std::vector<Ref<ResourceRewardData>> _resourceRewardDatas;
    EntityRuntimeData _entityRuntimeData;
    float _buildBuildSqrRange = 0;
    float _attaqueSqrRange = 0;
    double _lastAttackTime = 0;
    bool _built = false;
};

}  // namespace game
