#pragma once

#include <limits>
#include <vector>

#include "game/common/resources_consumer.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

class MarketController;

struct MarketData : DataAsset {
    static void Describe(Type<MarketData>& type);

    /// The kinds that it buys, in the order of the price board.
    std::vector<Ref<ResourceRewardData>> marketItems;
    /// From the market's centre.
    float marketRange = 1;
};

/// The markets that are open.
class MarketControllerRuntimeSet : public GenericRuntimeSet<Ref<MarketController>> {
public:
    static void Describe(Type<MarketControllerRuntimeSet>& type);
};

/// A market as sellers see it: while enabled, it takes any amount of the kinds that it lists.
class MarketController : public EntityBehavior, public IRangeItem, public IConsumer {
public:
    static void Describe(Type<MarketController>& type);

    const Ref<MarketData>& GetMarketData() const { return _marketData; }
    /// Where the sold resources fly to.
    const Ref<Transform>& CollectResourcesTransform() const { return _collectResourcesTransform; }

    float BuildSqrRange() const override { return _marketData->marketRange * _marketData->marketRange; }
    Transform& ToCheckTransform() const override { return GetTransform(); }

    const std::vector<Ref<ResourceRewardData>>& RecipeResources() const override { return _marketData->marketItems; }
    bool Completed() const override { return false; }
    float RemainingAmount(const Ref<ResourceRewardData>&) const override { return std::numeric_limits<float>::max(); }
    void Consume(const Ref<ResourceRewardData>&, float) override {}

protected:
    void OnCreated() override;
    void OnActivated() override { _marketControllerRuntimeSet->Add(this); }
    void OnDeactivated() override { _marketControllerRuntimeSet->Remove(this); }

private:
    Ref<Transform> _collectResourcesTransform;
    Ref<MarketData> _marketData;
    Ref<MarketControllerRuntimeSet> _marketControllerRuntimeSet;
};

}  // namespace game
