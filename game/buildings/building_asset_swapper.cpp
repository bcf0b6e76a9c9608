/*
 * Picks the look of one building from the news its controller sends. The stages and the ruin are
 * painted once, at creation; after that a pouring selects the stage for the share of the recipe
 * poured so far, completion selects the last one, and a fall brings up the ruin. ShowRuin keeps
 * either the ruin or the parent of the stages active, so the handlers settle that before they call
 * UpdateAsset.
 */
#include "game/buildings/building_asset_swapper.h"

#include "analytics/center/analytics_manager.h"
#include "engine/render/mesh_renderer.h"
#include "game/army/army_data.h"

namespace game {

void BuildingAssetSwapper::Describe(Type<BuildingAssetSwapper>& type) {
    type.Name("Building.Behaviour.BuildingAssetSwapper")
        .Base<AssetsSwapper>()
        .Field("_specificDestroyedAsset", &BuildingAssetSwapper::_specificDestroyedAsset)
        .Field("_excludeMatSwapList", &BuildingAssetSwapper::_excludeMatSwapList)
        .Sibling("_buildingController", &BuildingAssetSwapper::_buildingController)
        .Inject("_analyticsManager", &BuildingAssetSwapper::_analyticsManager)
        .Inject("_buildingBuildUpdatedEvent", &BuildingAssetSwapper::_buildingBuildUpdatedEvent)
        .Inject("_buildingBuiltEvent", &BuildingAssetSwapper::_buildingBuiltEvent)
        .Inject("_buildingDestroyedEvent", &BuildingAssetSwapper::_buildingDestroyedEvent);
}

void BuildingAssetSwapper::OnCreated() {
    AssetsSwapper::OnCreated();
    Listen(_buildingBuildUpdatedEvent, &BuildingAssetSwapper::OnBuildUpdated);
    Listen(_buildingBuiltEvent, &BuildingAssetSwapper::OnBuilt);
    Listen(_buildingDestroyedEvent, &BuildingAssetSwapper::OnBuildingDestroyed);

    for (const Ref<SceneObject>& state : _assetStates) Paint(*state);
    if (_specificDestroyedAsset) Paint(*_specificDestroyedAsset);
    ShowRuin(false);
}

void BuildingAssetSwapper::Paint(const SceneObject& object) {
    for (const Ref<Renderer> renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (std::ranges::find(_excludeMatSwapList, renderer) != _excludeMatSwapList.end()) return;
        renderer->SetMaterials(
            _buildingController->GetArmyData()->GetMaterialsByData(_buildingController->GetBuildingData()));
    }
}

// Without a ruin object the stages stay active, and a fallen building is then shown by
// UpdateAsset(0) alone.
void BuildingAssetSwapper::ShowRuin(bool shown) {
    if (!_specificDestroyedAsset) return;
    _specificDestroyedAsset->SetActive(shown);
    _assetsParent->GetSceneObject().SetActive(!shown);
}

void BuildingAssetSwapper::OnBuildUpdated() {
    ShowRuin(false);
    const float progress = _buildingController->TotalProgress();
    // The controller announces the last pouring just before completion, so a progress of 1 is left
    // to OnBuilt.
    if (progress < 1) UpdateAsset(progress);
}

void BuildingAssetSwapper::OnBuilt(Ref<EntityBehavior> building) {
    if (!SameEntity(building, this)) return;
    ShowRuin(false);
    UpdateAsset(1);
}

void BuildingAssetSwapper::OnBuildingDestroyed(Ref<EntityBehavior> building) {
    if (!SameEntity(building, this)) return;
    // The news comes late, and its hero may have begun to raise it again by then.
    if (_buildingController->TotalProgress() == 0 || _buildingController->RecipeResources().empty()) {
        // The test for an empty recipe is needed because its progress is 1 even after a fall. If 2
        // of 10 were poured during the delay, progress is 0.2 and the stage already on show stays.
        ShowRuin(true);
        UpdateAsset(0);
    }
    // The loss is reported even if rebuilding has begun, since the building did fall.
    if (_buildingController->GetArmyData()->isPlayer) {
        using Asset = AnalyticsManager::AssetParams;
        _analyticsManager->SendAssetLostEvent(
            Asset::One(Asset::ASSET_TYPE::BUILDING, _buildingController->GetBuildingData()->buildingName));
    }
}

}  // namespace game
