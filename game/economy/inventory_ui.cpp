#include "game/economy/inventory_ui.h"

#include "game/economy/inventory_ui_item.h"
#include "game/hero/player_controller.h"
#include "game/resources/resource_reward.h"

namespace game {

void InventoryUI::Describe(Type<InventoryUI>& type) {
    type.Name("Inventory.UI.InventoryUI")
        .Field("_inventoryItemsParent", &InventoryUI::_inventoryItemsParent)
        .Field("_inventoryUIItemTemplate", &InventoryUI::_inventoryUIItemTemplate)
        .Inject("_inventoryUpdatedEvent", &InventoryUI::_inventoryUpdatedEvent)
        .Inject("_resourceRewardCollectedEvent", &InventoryUI::_resourceRewardCollectedEvent)
        .Inject("_inventoryData", &InventoryUI::_inventoryData);
}

void InventoryUI::OnCreated() {
    Require(_inventoryItemsParent, "_inventoryItemsParent");
    Require(_inventoryUIItemTemplate, "_inventoryUIItemTemplate");
    Listen(_inventoryUpdatedEvent, &InventoryUI::OnInventoryUpdated);
    Listen(_resourceRewardCollectedEvent, &InventoryUI::OnRewardCollected);
}

void InventoryUI::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount,
                                     int /*delta*/) {
    if (!PlayerController::IsPlayer(owner)) return;
    Ref<InventoryUIItem>& row = _resourceDataToInventoryItem[kind];
    if (row) return row->UpdateAmount(amount, false);
    row = Instantiate(_inventoryUIItemTemplate, {.parent = _inventoryItemsParent});
    row->Init(kind, amount, InventoryUIItem::NO_MAX);
}

void InventoryUI::OnRewardCollected(Ref<EntityBehavior> collector, Ref<ResourceReward> reward) {
    if (!PlayerController::IsPlayer(collector)) return;
    reward->SetCanRespawn();
    if (const Ref<InventoryUIItem>& row = _resourceDataToInventoryItem[reward->Data()]) {
        row->UpdateAmount(TruncateToInt(_inventoryData->GetAmount(collector, reward->Data())), true);
    }
}

}  // namespace game
