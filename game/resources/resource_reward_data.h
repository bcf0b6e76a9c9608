#pragma once

#include <string>

#include "game/layer.h"
#include "gameplay/sets/data_set.h"

namespace engine {
class Sprite;
}

namespace game {

class ResourceReward;
class ResourceRewardData;

/// The kinds of resource, in the order in which they are shown.
class ResourceRewardDataSet : public GenericDataSet<ResourceRewardData> {
public:
    static void Describe(Type<ResourceRewardDataSet>& type);
};

/// One kind of resource, such as wood: the key of inventories, recipes and prices.
class ResourceRewardData : public ListableData<ResourceRewardData> {
public:
    static void Describe(Type<ResourceRewardData>& type);

    Ref<GenericDataSet<ResourceRewardData>> DataSet() const override { return _resourceRewardDataSet; }

    float collectRange = 1;
    /// What texts call it, such as "wood".
    std::string displayName;
    Ref<Sprite> icon;
    /// Pulls a pickup down, on top of gravity.
    float gravityForce = 1;
    /// Units in a pickup that has no amount of its own.
    int collectAmount = 5;
    /// Seconds until a thrown pickup can be drawn in.
    float collectDelay = 1;
    int initialInventoryAmount = 100;
    /// The pickup that nodes and spenders throw. In content: "template".
    Ref<ResourceReward> rewardTemplate;
    /// The piece that a stacked backpack shows.
    Ref<ResourceReward> backpackTemplate;

private:
    Ref<ResourceRewardDataSet> _resourceRewardDataSet;
};

}  // namespace game
