/*
 * Translates the game's events and purchases into Facebook SDK calls. Both paths convert their
 * parameters through AddMissing, which uses ToSdkValue for each value. Init starts the SDK through
 * FbWraper, while IsReady asks the SDK itself.
 */
#include "analytics/providers/facebook_analytics.h"

#include <algorithm>

#include "backend/bridges/fb_wraper.h"
#include "platform/facebook_sdk.h"

namespace analytics {
namespace {

using platform::FacebookSdk;

// Picks the conversion at compile time for each type a parameter can hold. Both integer types
// become 64-bit and float becomes double; anything else must convert to an EventValue as it
// stands, or this does not compile.
FacebookSdk::EventValue ToSdkValue(const ParameterValue& value) {
    return std::visit(
        []<class V>(const V& held) -> FacebookSdk::EventValue {
            if constexpr (std::same_as<V, int> || std::same_as<V, std::int64_t>) {
                return static_cast<std::int64_t>(held);
            } else if constexpr (std::same_as<V, float>) {
                return static_cast<double>(held);
            } else {
                return held;
            }
        },
        value);
}

// The entry already present wins: with "quantity" 2 in the list, an extra "quantity" 5 is dropped,
// while an unknown key is appended. The search is linear, which suits short lists.
void AddMissing(FacebookSdk::EventParameters& parameters, const EventParameters& more) {
    for (const auto& [key, value] : more) {
        const bool present = std::ranges::any_of(parameters, [&](const auto& entry) { return entry.first == key; });
        if (!present) parameters.emplace_back(key, ToSdkValue(value));
    }
}

}  // namespace

void FacebookAnalytics::Describe(Type<FacebookAnalytics>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.FacebookAnalytics").Base<IAnalyticsProvider>();
}

bool FacebookAnalytics::IsReady() const { return FacebookSdk::Current().IsInitialized(); }

void FacebookAnalytics::Init(const Ref<AnalyticsConfigTemplate>& config) {
    if (!KeepConfiguration(config)) return;
    FbWraper::Init();
    FlushInitCallBacks();
}

void FacebookAnalytics::SendTransaction(const Transaction& transaction) {
    // Purchases in any other state are dropped without a log line.
    if (transaction.status != PURCHASE_STATUS::SUCCEED) return;
    // These go in first, since AddMissing protects only what is already in the list. Absent
    // details still send their key, with a default EventValue.
    FacebookSdk::EventParameters parameters{
        {"productId", transaction.productId},
        {"quantity", static_cast<std::int64_t>(transaction.quantity)},
        {"unitPrice", transaction.unitPrice},
        {"purchaseFunnelId", transaction.purchaseFunnelId},
        {"otherInfos",
         transaction.otherInfos ? FacebookSdk::EventValue(*transaction.otherInfos) : FacebookSdk::EventValue()},
    };
    AddMissing(parameters, transaction.additionalParameters);
    FacebookSdk::Current().LogPurchase(static_cast<float>(transaction.unitPrice), transaction.currencyCode, parameters);
}

void FacebookAnalytics::SendEvent(const std::string& key, float value, EventParameters parameters) {
    FacebookSdk::EventParameters sdkParameters;
    // Starting from an empty list, this copies and converts every distinct key.
    AddMissing(sdkParameters, parameters);
    FacebookSdk::Current().LogAppEvent(key, value, sdkParameters);
}

}  // namespace analytics
