#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/common/a_range_item_checker.h"
#include "game/common/resources_consumer.h"
#include "game/hero/character_entity.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"
#include "gameplay/sets/runtime_set.h"

namespace analytics {
class AnalyticsManager;
}

namespace game {

class ArmyController;
class BuildingController;
class ArmyData;
class ResourceRewardData;

/// One kind of building.
struct BuildingData : DataAsset {
    struct RecipeItem {
        static void Describe(Type<RecipeItem>& type);

        Ref<ResourceRewardData> resourceRewardData;
        int amount = 0;
    };

    static void Describe(Type<BuildingData>& type);

    /// What must be poured in, in the order shown.
    std::vector<RecipeItem> recipe;
    /// From its centre: how near a builder must be, and how near an attacker.
    float buildingRange = 2;
    float attackRange = 3;
    /// For the news line and analytics.
    std::string buildingName;
    /// The title of its recipe panel.
    std::string buildingDescription;
    /// Seconds from its death to the announcement.
    float destroyDelay = 2;
};

/// (kind, poured, needed)
struct BuildingBuildUpdatedEvent : SharedGameEvent<EntityBehavior, Ref<ResourceRewardData>, int, int> {
    static void Describe(Type<BuildingBuildUpdatedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingBuildUpdatedEvent");
    }
};

/// It names the `BuildingController`.
struct BuildingBuiltEvent : GameEvent<Ref<EntityBehavior>> {
    static void Describe(Type<BuildingBuiltEvent>& type) { DescribeChannel(type, "Building.Event.BuildingBuiltEvent"); }
};

/// It names the `BuildingController`, `destroyDelay` after its fall.
struct BuildingDestroyedEvent : GameEvent<Ref<EntityBehavior>> {
    static void Describe(Type<BuildingDestroyedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingDestroyedEvent");
    }
};

struct BuildingHpUpdatedEvent : GameEvent<Ref<Health>> {
    static void Describe(Type<BuildingHpUpdatedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingHpUpdatedEvent");
    }
};

/// (building, attacker): at most once in `BUILDING_ATTACK_INTERVAL` for each building.
struct BuildingAttackedEvent : GameEvent<Ref<BuildingController>, Ref<EntityBehavior>> {
    static void Describe(Type<BuildingAttackedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingAttackedEvent");
    }
};

/// Every building of the match, built or not. Its queries give only those that stand.
class BuildingControllerRuntimeSet : public GenericRuntimeSet<Ref<BuildingController>> {
public:
    static void Describe(Type<BuildingControllerRuntimeSet>& type);

    Ref<BuildingController> GetOpponentClosestBuildingInsideRadius(const Ref<ArmyController>& army, float sqrRange,
                                                                   const Vec3& position) const;
    /// Fills the front of `buildings` with those that can be hit from `position`, as many as fit, and says how many.
    int GetOpponentBuildingsInsideRadius(const Ref<ArmyController>& army, const Vec3& position,
                                         std::span<Ref<BuildingController>> buildings) const;
    std::vector<Ref<BuildingController>> GetBuildingControllers(const Ref<ArmyData>& army) const;
};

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
    void AnnounceDestruction();

    Ref<BuildingData> _buildingData;
    Ref<ArmyData> _armyData;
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
