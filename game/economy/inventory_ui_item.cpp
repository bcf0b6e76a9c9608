/*
 * Shows one resource as an amount or, with a positive maximum, as what remains of it. Init has to
 * run before UpdateAmount, which relies on the maximum and the shown number.
 */
#include "game/economy/inventory_ui_item.h"

#include "game/resources/resource_reward_data.h"
#include "game/ui/amount_tweener.h"

namespace game {

void InventoryUIItem::Describe(Type<InventoryUIItem>& type) {
    type.Name("Inventory.UI.InventoryUIItem")
        .Field("_amountText", &InventoryUIItem::_amountText)
        .Field("_icon", &InventoryUIItem::_icon)
        .Sibling("_amountTweener", &InventoryUIItem::_amountTweener);
}

void InventoryUIItem::Init(const Ref<ResourceRewardData>& kind, int initialAmount, int maxAmount) {
    _icon->SetSprite(kind->icon);
    _maxAmount = maxAmount;
    // With a maximum, the row starts full and initialAmount is ignored.
    _currentAmount = maxAmount > 0 ? maxAmount : initialAmount;
    _amountTweener->ForceAmount(_currentAmount, false);
}

void InventoryUIItem::UpdateAmount(int newAmount, bool tween) {
    // With a maximum of 10, an amount of 3 shows 7.
    const int target = _maxAmount > 0 ? _maxAmount - newAmount : newAmount;
    if (tween) {
        _amountTweener->StartTween(_currentAmount, target, 0);
    } else {
        _amountTweener->ForceAmount(target, true);
    }
    _currentAmount = target;
}

}  // namespace game
