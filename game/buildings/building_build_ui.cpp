/*
 * Drives the panel over one building by listening to its controller and its health. The rows of
 * the recipe are not built from the data but from the first progress event for each kind, which
 * the controller sends when it starts; later events only change the poured amount. Completion
 * scales the recipe away, the first initialisation of the health reveals the hit point bar, and
 * death brings the recipe back unless the army is finished.
 */
#include "game/buildings/building_build_ui.h"

#include "engine/tween/tween.h"
#include "game/army/army_data.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/tower_defense.h"
#include "game/economy/inventory_ui_item.h"

namespace game {
namespace {

constexpr float SCALE_SECONDS = 0.2f;

}  // namespace

void BuildingBuildUI::Describe(Type<BuildingBuildUI>& type) {
    type.Name("Building.UI.BuildingBuildUI")
        .Base<EntityBehavior>()
        .Field("_recipesItemParent", &BuildingBuildUI::_recipesItemParent)
        .Field("_toDisplayHide", &BuildingBuildUI::_toDisplayHide)
        .Field("_recipeItemUITemplate", &BuildingBuildUI::_recipeItemUITemplate)
        .Field("_hpBarParent", &BuildingBuildUI::_hpBarParent)
        .Field("_titleText", &BuildingBuildUI::_titleText)
        .Inject("_buildingBuildUpdatedEvent", &BuildingBuildUI::_buildingBuildUpdatedEvent)
        .Inject("_buildingBuiltEvent", &BuildingBuildUI::_buildingBuiltEvent)
        .Inject("_initEvent", &BuildingBuildUI::_initEvent)
        .Inject("_deathEvent", &BuildingBuildUI::_deathEvent)
        .Inject("_armyRuntimeSet", &BuildingBuildUI::_armyRuntimeSet)
        .Inject("_armyOutEvent", &BuildingBuildUI::_armyOutEvent);
}

void BuildingBuildUI::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_recipesItemParent, "_recipesItemParent");
    Require(_titleText, "_titleText");
    Require(_recipeItemUITemplate, "_recipeItemUITemplate");
    Require(_hpBarParent, "_hpBarParent");
    Require(_toDisplayHide, "_toDisplayHide");

    // A site has no hit points to show; the bar waits for OnHealthInit, and nothing here hides it
    // again afterwards.
    _hpBarParent->GetSceneObject().SetActive(false);
    Listen(_buildingBuildUpdatedEvent, &BuildingBuildUI::OnBuildUpdated);
    Listen(_initEvent, &BuildingBuildUI::OnHealthInit);
    Listen(_deathEvent, &BuildingBuildUI::OnDeath);
    Listen(_buildingBuiltEvent, &BuildingBuildUI::OnBuilt);
    if (_armyOutEvent) Listen(_armyOutEvent, &BuildingBuildUI::OnArmyOut);
    // Shown at first even for a building that stands from the start; its built event then hides it
    // through OnBuilt.
    ShowRecipe(true);
}

void BuildingBuildUI::OnStarted() {
    // The entity must carry a BuildingController, as the result is used unchecked here.
    _titleText->SetText(GetEntity()->GetEntityBehavior<BuildingController>()->GetBuildingData()->buildingDescription);
}

void BuildingBuildUI::ShowRecipe(bool shown) {
    // Ends a scaling still under way, so that a quick change from show to hide does not leave two
    // tweens pulling at the same scale.
    Tween::KillAll(_toDisplayHide);
    Tween::On(_toDisplayHide).Scale(Vec3(shown ? 1 : 0), SCALE_SECONDS);
}

void BuildingBuildUI::OnBuildUpdated(Ref<ResourceRewardData> kind, int poured, int needed) {
    // For a new kind the lookup inserts an empty entry, and the reference lets the new row be
    // stored in it below. With a recipe of 10, the event (0, 10) creates the row and a later (3,
    // 10) only updates it to 3.
    Ref<InventoryUIItem>& row = _resourceRewardDataToRecipeItem[kind];
    if (row) return row->UpdateAmount(poured, false);
    row = Instantiate(_recipeItemUITemplate, {.parent = _recipesItemParent});
    row->Init(kind, poured, needed);
}

void BuildingBuildUI::OnBuilt(Ref<EntityBehavior> building) {
    if (SameEntity(building, this)) ShowRecipe(false);
}

void BuildingBuildUI::OnHealthInit() { _hpBarParent->GetSceneObject().SetActive(true); }

// Its fall empties the recipe, and the panel must not claim that nothing more is needed.
void BuildingBuildUI::OnDeath() {
    // The controller sets its poured amounts to 0 without sending a progress event, so the rows
    // are reset here.
    for (const auto& [kind, row] : _resourceRewardDataToRecipeItem) {
        if (row) row->UpdateAmount(0, false);
    }
    if (!Abandoned()) ShowRecipe(true);
}

void BuildingBuildUI::OnArmyOut(Ref<ArmyData> army, OutCause, Ref<ArmyData>) {
    const Ref<BuildingController> building = GetEntity()->GetEntityBehavior<BuildingController>();
    // A standing building already hides its recipe; should it fall later, Abandoned keeps the
    // panel from returning.
    if (building && building->GetArmyData() == army && !building->Completed()) ShowRecipe(false);
}

bool BuildingBuildUI::Abandoned() const {
    // A tower's fall puts its army out of the match, a moment before the match hears of it.
    if (GetEntity()->GetEntityBehavior<TowerDefense>()) return true;
    const Ref<BuildingController> building = GetEntity()->GetEntityBehavior<BuildingController>();
    return building && _armyRuntimeSet && _armyRuntimeSet->IsOut(building->GetArmyData());
}

}  // namespace game
