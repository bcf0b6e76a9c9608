#include "game/resources/resource_reward_data.h"

#include "engine/render/sprite.h"
#include "game/resources/resource_reward.h"

namespace game {

void ResourceRewardDataSet::Describe(Type<ResourceRewardDataSet>& type) {
    type.Name("Resources.Data.ResourceRewardDataSet").Base<GenericDataSet<ResourceRewardData>>();
}

void ResourceRewardData::Describe(Type<ResourceRewardData>& type) {
    type.Name("Resources.Data.ResourceRewardData")
        .Field("collectRange", &ResourceRewardData::collectRange)
        .Field("displayName", &ResourceRewardData::displayName)
        .Field("icon", &ResourceRewardData::icon)
        .Field("gravityForce", &ResourceRewardData::gravityForce)
        .Field("collectAmount", &ResourceRewardData::collectAmount)
        .Field("collectDelay", &ResourceRewardData::collectDelay)
        .Field("initialInventoryAmount", &ResourceRewardData::initialInventoryAmount)
        .Field("template", &ResourceRewardData::rewardTemplate)
        .Field("backpackTemplate", &ResourceRewardData::backpackTemplate)
        .Inject("_resourceRewardDataSet", &ResourceRewardData::_resourceRewardDataSet);
}

}  // namespace game
