#pragma once

#include <map>
#include <vector>
#include "game/economy/inventory_data.h"
#include "gameplay/entities/health.h"

namespace game {

struct HeroBackpackData : DataAsset {
    static void Describe(Type<HeroBackpackData>& type);

    /// The most pieces that a stack shows.
    int maxResources = 50;
};

/// Stacks one piece on a hero's back for each bundle that it has picked up.
class StackBackPack : public EntityBehavior {
public:
    static void Describe(Type<StackBackPack>& type);

    /// From the bottom up.
    const std::vector<Ref<ResourceReward>>& Pieces() const { return _resourceRewards; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { DropAll(); }

private:
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);
    void AddPiece(const Ref<ResourceRewardData>& kind, int delta);
    void RemovePieces(const Ref<ResourceRewardData>& kind, int amount);
    void Place(std::size_t slot) const;
    void DropAll();

    /// Between layers.
    float _rowHeight = 0.5f;
    Ref<HeroBackpackData> _heroBackpackData;
    /// The places of one layer; children of this object.
    std::vector<Ref<Transform>> _rows;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<DeathEvent> _deathEvent;

    std::vector<Ref<ResourceReward>> _resourceRewards;
    /// The amount of each kind that the pieces stand for.
    std::map<Ref<ResourceRewardData>, int> _inventories;
};

}  // namespace game
