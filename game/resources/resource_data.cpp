#include "game/resources/resource_data.h"

namespace game {

void ResourceDataSet::Describe(Type<ResourceDataSet>& type) {
    type.Name("Resources.Data.ResourceDataSet").Base<GenericDataSet<ResourceData>>();
}

void ResourceData::Describe(Type<ResourceData>& type) {
    type.Name("Resources.Data.ResourceData")
        .Field("harvestRange", &ResourceData::harvestRange)
        .Field("hitReward", &ResourceData::hitReward)
        .Field("destroyedReward", &ResourceData::destroyedReward)
        .Inject("_resourceDataSet", &ResourceData::_resourceDataSet);
}

}  // namespace game
