/*
 * Shows the player's inventory as rows, each created at the first inventory event for its kind and
 * then kept in a map. Events about other heroes are ignored. Inventory events and pickups make a
 * row read the spendable amount again, the first setting it at once and the second tweening to it.
 * A death sets the rows to 0 but keeps them, so the next hero's announcements reuse them.
 */
#include "game/economy/inventory_ui.h"

#include "game/army/army_controller.h"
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
        .Inject("_armyControllerKilledEvent", &InventoryUI::_armyControllerKilledEvent)
        .Inject("_inventoryData", &InventoryUI::_inventoryData);
}

void InventoryUI::OnCreated() {
    Require(_inventoryItemsParent, "_inventoryItemsParent");
    Require(_inventoryUIItemTemplate, "_inventoryUIItemTemplate");
    Listen(_inventoryUpdatedEvent, &InventoryUI::OnInventoryUpdated);
    Listen(_resourceRewardCollectedEvent, &InventoryUI::OnRewardCollected);
    Listen(_armyControllerKilledEvent, &InventoryUI::OnHeroKilled);
}

int InventoryUI::Spendable(const Ref<EntityBehavior>& owner, const Ref<ResourceRewardData>& kind) const {
    // The announced amount is rounded: 11.6 reads 12, which does not pay for a card of 12.
    return FloorToInt(_inventoryData->Spendable(owner, kind));
}

void InventoryUI::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int /*amount*/,
                                     int /*delta*/) {
    if (!PlayerController::IsPlayer(owner)) return;
    const int amount = Spendable(owner, kind);
    // A new kind gets an empty slot here. Since row refers to that slot, the assignment below also
    // stores the new row in the map.
    Ref<InventoryUIItem>& row = _resourceDataToInventoryItem[kind];
    if (row) return row->UpdateAmount(amount, false);
    row = Instantiate(_inventoryUIItemTemplate, {.parent = _inventoryItemsParent});
    row->Init(kind, amount, InventoryUIItem::NO_MAX);
}

void InventoryUI::OnRewardCollected(Ref<EntityBehavior> collector, Ref<ResourceReward> reward) {
    if (!PlayerController::IsPlayer(collector)) return;
    // Done before the row is looked up, so that a pickup is released even if its kind has no row
    // yet.
    reward->SetCanRespawn();
    // The lookup adds an empty slot for an unknown kind, but no row; OnInventoryUpdated fills it
    // later.
    if (const Ref<InventoryUIItem>& row = _resourceDataToInventoryItem[reward->Data()]) {
        row->UpdateAmount(Spendable(collector, reward->Data()), true);
    }
}

void InventoryUI::OnHeroKilled(Ref<ArmyController> hero) {
    if (!PlayerController::IsPlayer(hero)) return;
    // What he carried lies on the ground; the next hero announces his own.
    for (const auto& [kind, row] : _resourceDataToInventoryItem) {
        // Slots can be empty after a pickup of a kind that was not announced.
        if (row) row->UpdateAmount(0, false);
    }
}

}  // namespace game
