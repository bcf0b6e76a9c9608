/*
 * Describes the kinds of node and the set that lists them, with 0 as the lower bound for the reach
 * and both rewards.
 */
#include "game/resources/resource_data.h"

namespace game {

void ResourceDataSet::Describe(Type<ResourceDataSet>& type) {
    type.Name("Resources.Data.ResourceDataSet").Base<GenericDataSet<ResourceData>>();
}

// A hitReward of 0 is allowed: strokes then throw no pickups.
void ResourceData::Describe(Type<ResourceData>& type) {
    type.Name("Resources.Data.ResourceData")
        .Field("harvestRange", &ResourceData::harvestRange, AtLeast{0, "a reach cannot be negative"})
        .Field("hitReward", &ResourceData::hitReward, AtLeast{0, "a count cannot be negative"})
        .Field("destroyedReward", &ResourceData::destroyedReward, AtLeast{0, "a count cannot be negative"})
        .Inject("_resourceDataSet", &ResourceData::_resourceDataSet);
}

}  // namespace game
