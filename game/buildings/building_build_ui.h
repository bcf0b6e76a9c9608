#pragma once

#include <map>

#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"

namespace game {

class ArmyRuntimeSet;
class InventoryUIItem;
enum class OutCause;
struct ArmyOutEvent;

/// The panel over a building: what its recipe still needs while it is a site, and its hit points once it has stood.
class BuildingBuildUI : public EntityBehavior {
public:
    static void Describe(Type<BuildingBuildUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void ShowRecipe(bool shown);
    void OnBuildUpdated(Ref<ResourceRewardData> kind, int poured, int needed);
    void OnBuilt(Ref<EntityBehavior> building);
    void OnHealthInit();
    void OnDeath();
    void OnArmyOut(Ref<ArmyData> army, OutCause cause, Ref<ArmyData> felledBy);
    /// Nobody will raise it: its army is out, or is going out with this tower.
    bool Abandoned() const;

    Ref<Transform> _recipesItemParent;
    /// Scaled to 1 to show the recipe, and to 0 to hide it.
    Ref<Transform> _toDisplayHide;
    Ref<InventoryUIItem> _recipeItemUITemplate;
    Ref<Transform> _hpBarParent;
    Ref<Text> _titleText;
    Ref<BuildingBuildUpdatedEvent> _buildingBuildUpdatedEvent;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<InitEvent> _initEvent;
    Ref<DeathEvent> _deathEvent;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<ArmyOutEvent> _armyOutEvent;

    std::map<Ref<ResourceRewardData>, Ref<InventoryUIItem>> _resourceRewardDataToRecipeItem;
};

}  // namespace game
