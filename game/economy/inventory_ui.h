#pragma once

#include <map>

#include "game/economy/inventory_data.h"

namespace game {

class InventoryUIItem;
class ResourceReward;
struct ResourceRewardCollectedEvent;

/// What the player carries, in one row for each kind. It also hands the player's pickups back to the pool.
class InventoryUI : public Component {
public:
    static void Describe(Type<InventoryUI>& type);

protected:
    void OnCreated() override;

private:
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);
    void OnRewardCollected(Ref<EntityBehavior> collector, Ref<ResourceReward> reward);

    Ref<Transform> _inventoryItemsParent;
    Ref<InventoryUIItem> _inventoryUIItemTemplate;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<ResourceRewardCollectedEvent> _resourceRewardCollectedEvent;
    Ref<InventoryData> _inventoryData;

    std::map<Ref<ResourceRewardData>, Ref<InventoryUIItem>> _resourceDataToInventoryItem;
};

}  // namespace game
