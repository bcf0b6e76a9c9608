/*
 * Describes the kinds of resource and the set that lists them. Reach, force, counts and times have
 * 0 as lower bound, while name, icon and both templates carry no bound here.
 */
#include "game/resources/resource_reward_data.h"

#include "engine/render/sprite.h"
#include "game/resources/resource_reward.h"

namespace game {

void ResourceRewardDataSet::Describe(Type<ResourceRewardDataSet>& type) {
    type.Name("Resources.Data.ResourceRewardDataSet").Base<GenericDataSet<ResourceRewardData>>();
}

// The string "template" differs from its member rewardTemplate because template is a reserved word
// in C++. Content goes by the string, so the member can be renamed freely but the string cannot. A
// collectDelay of 0 is allowed and adds no waiting time.
void ResourceRewardData::Describe(Type<ResourceRewardData>& type) {
    type.Name("Resources.Data.ResourceRewardData")
        .Field("collectRange", &ResourceRewardData::collectRange, AtLeast{0, "a reach cannot be negative"})
        .Field("displayName", &ResourceRewardData::displayName)
        .Field("icon", &ResourceRewardData::icon)
        .Field("gravityForce", &ResourceRewardData::gravityForce, AtLeast{0, "a force cannot be negative"})
        .Field("collectAmount", &ResourceRewardData::collectAmount, AtLeast{0, "a count cannot be negative"})
        .Field("collectDelay", &ResourceRewardData::collectDelay, AtLeast{0, "a time cannot be negative"})
        .Field("initialInventoryAmount", &ResourceRewardData::initialInventoryAmount,
               AtLeast{0, "a count cannot be negative"})
        .Field("template", &ResourceRewardData::rewardTemplate)
        .Field("backpackTemplate", &ResourceRewardData::backpackTemplate)
        .Inject("_resourceRewardDataSet", &ResourceRewardData::_resourceRewardDataSet);
}

}  // namespace game
