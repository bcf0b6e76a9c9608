/*
 * Registers the fields of a building's data and the lowest values they may take. The controller
 * reads the recipe, ranges and delay from it.
 */
#include "game/buildings/building_data.h"

#include "engine/types/field_limits.h"
#include "game/resources/resource_reward_data.h"

namespace game {

void BuildingData::RecipeItem::Describe(Type<RecipeItem>& type) {
    type.Name("Building.Data.BuildingData+RecipeItem")
        .Field("resourceRewardData", &RecipeItem::resourceRewardData)
        .Field("amount", &RecipeItem::amount, AtLeast{0, "a price cannot be negative"});
}

void BuildingData::Describe(Type<BuildingData>& type) {
    type.Name("Building.Data.BuildingData")
        .Field("recipe", &BuildingData::recipe)
        .Field("buildingRange", &BuildingData::buildingRange, AtLeast{0, "a reach cannot be negative"})
        .Field("attackRange", &BuildingData::attackRange, AtLeast{0, "a reach cannot be negative"})
        .Field("buildingName", &BuildingData::buildingName)
        .Field("buildingDescription", &BuildingData::buildingDescription)
        .Field("destroyDelay", &BuildingData::destroyDelay, AtLeast{0, "a time cannot be negative"});
}

}  // namespace game
