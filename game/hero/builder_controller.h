#pragma once

#include "game/buildings/building_controller.h"
#include "game/common/resources_consumer.h"

namespace game {

class ArmyController;
class BuilderController;
class BuildingControllerRuntimeSet;
class InventoryData;
class ResourcesSpender;

struct BuilderData : DataAsset {
    static void Describe(Type<BuilderData>& type);

    /// Of each kind in the recipe.
    int amountPerSeconds = 50;
    /// Seconds for one loop of the animation.
    float buildAnimInterval = 1;
    float buildDelay = 0;
};

struct BuilderUpdatedEvent : SharedGameEvent<EntityBehavior, Ref<BuilderController>, ConsumerState> {
    static void Describe(Type<BuilderUpdatedEvent>& type) {
        DescribeChannel(type, "Builder.Events.BuilderUpdatedEvent");
    }
};

/// Makes a hero feed the building site of its own army at which it stands.
class BuilderController : public ResourcesConsumer<BuildingController> {
public:
    /// Seconds for which the news that the resources ran out is held back.
    static constexpr float NO_RESOURCE_DELAY = 1;

    static void Describe(Type<BuilderController>& type);

    const Ref<BuilderData>& GetBuilderData() const { return _builderData; }
    /// When set, the only site that it feeds.
    const Ref<BuildingController>& SpecificBuildingToBuild() const { return _specificBuildingToBuild; }
    void SetSpecificBuildingToBuild(const Ref<BuildingController>& site) { _specificBuildingToBuild = site; }

protected:
    void OnCreated() override;

    const GenericRuntimeSet<Ref<BuildingController>>& Set() const override;
    float AmountPerSeconds() const override { return static_cast<float>(_builderData->amountPerSeconds); }
    float BuildDelay() const override { return _builderData->buildDelay; }
    bool CanConsume(const Ref<ResourceRewardData>& kind) const override;
    float DoConsume(const Ref<ResourceRewardData>& kind, float amount) override;
    void OnStateUpdated(STATE state) override;

private:
    void AnnounceNoResources();

    Ref<BuilderData> _builderData;
    Ref<InventoryData> _inventoryData;
    Ref<BuilderUpdatedEvent> _builderUpdatedEvent;
    Ref<BuildingControllerRuntimeSet> _buildingControllerRuntimeSet;
    Ref<ArmyController> _armyController;
    /// Without one, no pieces fly.
    Ref<ResourcesSpender> _resourcesSpender;

    Ref<BuildingController> _specificBuildingToBuild;
    STATE _prevState = STATE::IDLE;
};

}  // namespace game
