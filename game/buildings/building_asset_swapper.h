#pragma once

#include "engine/render/renderer.h"
#include "game/buildings/building_controller.h"
#include "game/common/assets_swapper.h"

namespace game {

/// Shows a building in its army's colours: as a site, stage by stage, standing, or as a ruin.
class BuildingAssetSwapper : public AssetsSwapper {
public:
    static void Describe(Type<BuildingAssetSwapper>& type);

protected:
    void OnCreated() override;

private:
    void Paint(const SceneObject& object);
    void ShowRuin(bool shown);
    void OnBuildUpdated();
    void OnBuilt(Ref<EntityBehavior> building);
    void OnBuildingDestroyed(Ref<EntityBehavior> building);

    /// The ruin; optional, and not below `_assetsParent`.
    Ref<SceneObject> _specificDestroyedAsset;
    /// Painting an object stops at the first of these, so those after it keep their materials too.
    std::vector<Ref<Renderer>> _excludeMatSwapList;
    Ref<BuildingController> _buildingController;
    Ref<AnalyticsManager> _analyticsManager;
    Ref<BuildingBuildUpdatedEvent> _buildingBuildUpdatedEvent;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<BuildingDestroyedEvent> _buildingDestroyedEvent;
};

}  // namespace game
