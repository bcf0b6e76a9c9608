#pragma once

#include "game/common/a_range_item_checker.h"
#include "game/hero/priority_locker.h"
#include "gameplay/entities/health.h"

namespace game {

class HarversterController;
class ResourceController;
class ResourcesControllerIngameSet;

struct HarvestData : DataAsset {
    static void Describe(Type<HarvestData>& type);

    /// Hit points that a stroke takes from the node.
    int harvestAmount = 10;
    /// Seconds for one stroke.
    float harverstInterval = 2;
};

struct HarvesterStartHarvestEvent : SharedGameEvent<EntityBehavior, Ref<HarversterController>> {
    static void Describe(Type<HarvesterStartHarvestEvent>& type) {
        DescribeChannel(type, "Harvester.Events.HarvesterStartHarvestEvent");
    }
};

/// The harvest animation has reached its hit frame.
struct HarvesterHitEvent : SharedGameEvent<EntityBehavior> {
    static void Describe(Type<HarvesterHitEvent>& type) { DescribeChannel(type, "Harvester.Events.HarvesterHitEvent"); }
};

/// Makes a hero strike the closest tree or rock in range. A stroke counts when its animation reaches the hit frame.
class HarversterController : public ARangeItemChecker<ResourceController>, public IPriorityController {
public:
    enum class STATE { IDLE, HARVESING };

    static void Describe(Type<HarversterController>& type);

    const Ref<HarvestData>& GetHarvestData() const { return _harvestData; }
    STATE State() const { return _state; }
    const Ref<ResourceController>& CurrentResource() const { return _currentResourceController; }
    const PriorityLocker& GetPriorityLocker() const override { return _priorityLocker; }

protected:
    void OnCreated() override;
    const GenericRuntimeSet<Ref<ResourceController>>& Set() const override;

private:
    void Update() override;

    void StartStroke();
    void OnHitFrame();
    void OnDeath() { SetEnabled(false); }

    Ref<HarvestData> _harvestData;
    Ref<ResourcesControllerIngameSet> resourcesControllerIngameSet;
    Ref<HarvesterStartHarvestEvent> _harvesterStartHarvestEvent;
    Ref<HarvesterHitEvent> _harvesterHitEvent;
    Ref<DeathEvent> _deathEvent;

    Ref<ResourceController> _currentResourceController;
    double _lastHarvestTime = 0;
    STATE _state = STATE::IDLE;
    PriorityLocker _priorityLocker{1};
};

}  // namespace game
