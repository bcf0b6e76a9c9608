#pragma once

#include <map>

#include "game/economy/inventory_data.h"

namespace game {

class ArmyController;
class InventoryUIItem;
class ResourceReward;
struct ArmyControllerKilledEvent;
struct ResourceRewardCollectedEvent;

/// What the player carries, in one row for each kind. It also hands the player's pickups back to the pool.
/// A row shows what the hero can spend: the whole units held, and nothing while he is dead.
class InventoryUI : public Component {
public:
    static void Describe(Type<InventoryUI>& type);

protected:
    void OnCreated() override;

private:
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);
    void OnRewardCollected(Ref<EntityBehavior> collector, Ref<ResourceReward> reward);
    void OnHeroKilled(Ref<ArmyController> hero);
    int Spendable(const Ref<EntityBehavior>& owner, const Ref<ResourceRewardData>& kind) const;

    Ref<Transform> _inventoryItemsParent;
    Ref<InventoryUIItem> _inventoryUIItemTemplate;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<ResourceRewardCollectedEvent> _resourceRewardCollectedEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;
    Ref<InventoryData> _inventoryData;

    std::map<Ref<ResourceRewardData>, Ref<InventoryUIItem>> _resourceDataToInventoryItem;
};

}  // namespace game
