#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"
#include "gameplay/sets/data_set.h"

namespace game {

class ResourceData;

/// Every kind of node.
class ResourceDataSet : public GenericDataSet<ResourceData> {
public:
    static void Describe(Type<ResourceDataSet>& type);
};

/// One kind of node, such as a tree.
class ResourceData : public ListableData<ResourceData> {
public:
    static void Describe(Type<ResourceData>& type);

    Ref<GenericDataSet<ResourceData>> DataSet() const override { return _resourceDataSet; }

    /// From the node's centre.
    float harvestRange = 10;
    /// Pickups for each stroke.
    int hitReward = 1;
    /// Pickups when it is felled; at sudden death, the units in its one pickup.
    int destroyedReward = 10;

private:
    Ref<ResourceDataSet> _resourceDataSet;
};

}  // namespace game
