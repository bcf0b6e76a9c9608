/*
 * Turns shop actions into gameplay events: the methods build their parameters and hand them to
 * Send, which passes them on to the AnalyticsCenter.
 */
#include "analytics/center/shop_events.h"

#include "analytics/center/analytics_center.h"

namespace analytics {
namespace {

void Send(std::string key, EventParameters parameters) {
    AnalyticsCenter::Get().SendGamePlayEvent(std::move(key), 1, std::move(parameters));
}

}  // namespace

void ShopEvents::ResourcesEvents(Text name, float amount, Text itemType, Text itemId, Text transactionType) {
    // The transaction type is part of the event key, not a parameter: "earned" gives "resources
    // earned", and any other text makes a key of its own.
    Send("resources " + transactionType,
         {{"resource_type", name}, {"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
}

void ShopEvents::TryBuy(Text item) { Send("try buy", {{"item", item}}); }
void ShopEvents::Bought(Text item) { Send("buy", {{"item", item}}); }
void ShopEvents::FailBuy(Text item, Text failReason) { Send("error buy", {{"item", item}, {"reason", failReason}}); }

// The key is "skin_name" whatever is unlocked.
void ShopEvents::Unlock(Text type, Text name) { Send("unlock", {{"type", type}, {"skin_name", name}}); }

}  // namespace analytics
