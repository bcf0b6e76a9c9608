/*
 * Defines the harvestable node, the set in which nodes register and the two events that they
 * raise. Harvest is the way in: it costs health, and the private handlers turn health, death and
 * time events into announcements. The harvested event tells what to throw, while the node itself
 * creates no pickups.
 */
#pragma once

#include <vector>

#include "game/common/a_range_item_checker.h"
#include "game/match/time_manager.h"
#include "game/resources/resource_data.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

// A declaration is enough, because the node stores and returns this reference without looking
// inside it.
class HarversterController;
class ResourceController;

/// The nodes that stand.
class ResourcesControllerIngameSet : public GenericRuntimeSet<Ref<ResourceController>> {
public:
    static void Describe(Type<ResourcesControllerIngameSet>& type);
};

/// (node, pickups, units in each; 0 for their kind's default)
struct ResourceHarvestedEvent : GameEvent<Ref<ResourceController>, int, int> {
    static void Describe(Type<ResourceHarvestedEvent>& type) {
        DescribeChannel(type, "Resources.Event.ResourceHarvestedEvent");
    }
};

/// Over-time has taken the node.
struct ResourceSuddenDeathEvent : SharedGameEvent<EntityBehavior> {
    static void Describe(Type<ResourceSuddenDeathEvent>& type) {
        DescribeChannel(type, "Resources.Event.ResourceSuddenDeathEvent");
    }
};

/// A tree or a rock: announces the pickups for each stroke, for its felling and for the start of over-time.
class ResourceController : public EntityBehavior, public IRangeItem {
public:
    static constexpr int SUDDEN_DEATH_SPAWNED_REWARDS_COUNT = 1;

    static void Describe(Type<ResourceController>& type);

    const Ref<ResourceData>& GetResourceData() const { return _resourceData; }
    const Ref<HarversterController>& LastHarverster() const { return _lastHarverster; }
    // Goes by health alone; membership of the set of nodes is tracked apart from it.
    bool IsAlive() const { return _health->IsAlive(); }
    // Squared, so a harvestRange of 10 gives 100. Compare it with a squared distance.
    float BuildSqrRange() const override { return _resourceData->harvestRange * _resourceData->harvestRange; }
    Transform& ToCheckTransform() const override { return GetTransform(); }

    /// One stroke, which takes `amount` hit points.
    void Harvest(int amount, const Ref<HarversterController>& harvester);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnHpUpdated();
    void OnDeath();
    void OnTime(TimeManager::State state, bool changed, float remaining);
    // Shared by felling and over-time. It announces no reward, so the caller must raise the
    // harvested event itself.
    void Die();

    Ref<ResourceData> _resourceData;
    EffectsList _hitEffects;
    EffectsList _deathEffects;
    // Switched off by Die; empty entries are skipped.
    std::vector<Ref<SceneObject>> _toDeativateOnDeath;
    Ref<ResourcesControllerIngameSet> resourcesControllerIngameSet;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;
    Ref<ResourceHarvestedEvent> _resourceHarvestedEvent;
    Ref<ResourceSuddenDeathEvent> _resourceSuddenDeathEvent;
    Ref<TimeEvent> _timeEvent;
    Ref<Health> _health;

    // Unset until the first stroke, then replaced by each later one.
    Ref<HarversterController> _lastHarverster;
};

}  // namespace game
