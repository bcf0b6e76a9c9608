#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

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

}  // namespace game
