/*
 * Offers one call for each shop action; the earned, spent and skin variants only fix one text
 * argument and forward to the general method.
 */
#pragma once

#include <string>

#include "analytics/layer.h"

namespace analytics {

/// Resources earned and spent, attempts to buy, and unlocks.
class ShopEvents {
public:
    using Text = const std::string&;

    static void ResourcesEarned(Text name, float amount, Text itemType, Text itemId) {
        ResourcesEvents(name, amount, itemType, itemId, "earned");
    }
    // The amount goes out with the sign it was given: spending 50 sends 50, and only the "spent"
    // in the event key tells the direction.
    static void ResourcesSpent(Text name, float amount, Text itemType, Text itemId) {
        ResourcesEvents(name, amount, itemType, itemId, "spent");
    }
    static void ResourcesEvents(Text name, float amount, Text itemType, Text itemId, Text transactionType);

    static void TryBuy(Text item);
    static void Bought(Text item);
    static void FailBuy(Text item, Text failReason);

    static void UnlockSkin(Text skinName) { Unlock("skin", skinName); }
    static void Unlock(Text type, Text name);
};

}  // namespace analytics
