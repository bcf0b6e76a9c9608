/*
 * Passes events and succeeded purchases on to the GameAnalytics SDK, which Init starts once the
 * configuration is kept. Purchases go out as Google Play business events, with the proof of
 * purchase looked up among the transaction's extra parameters.
 */
#include "analytics/providers/game_analytics_provider.h"

#include "engine/math/scalar.h"
#include "platform/game_analytics_sdk.h"

namespace analytics {
namespace {

using platform::GameAnalyticsSdk;

// A missing key gives no value, which stays distinct from a key that holds empty text.
std::optional<std::string> TextOf(const EventParameters& parameters, std::string_view key) {
    const ParameterValue* value = parameters.Find(key);
    return value ? std::optional(ParameterText(*value)) : std::nullopt;
}

}  // namespace

void GameAnalyticsProvider::Describe(Type<GameAnalyticsProvider>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.GameAnalyticsProvider").Base<IAnalyticsProvider>();
}

void GameAnalyticsProvider::Init(const Ref<AnalyticsConfigTemplate>& config) {
    // Without a kept configuration the SDK is not initialized and the waiting callbacks are not
    // flushed.
    if (!KeepConfiguration(config)) return;
    GameAnalyticsSdk::Current().Initialize();
    FlushInitCallBacks();
}

void GameAnalyticsProvider::SendTransaction(const Transaction& transaction) {
    // Either may be absent; the purchase is then still sent, with that part left without a value.
    const std::optional<std::string> receipt = TextOf(transaction.additionalParameters, "receipt");
    const std::optional<std::string> signature = TextOf(transaction.additionalParameters, "signature");
    // Only a finished purchase counts as business; other states send nothing.
    if (transaction.status != PURCHASE_STATUS::SUCCEED) return;
    GameAnalyticsSdk::Current().NewBusinessEventGooglePlay({
        .currency = transaction.currencyCode,
        // Rounded, since 19.99 * 100 is a little below 1999.
        .amount = RoundToInt(transaction.unitPrice * 100),
        .itemType = "IAP",
        .itemId = transaction.productId,
        .cartType = "",
        .receipt = receipt,
        .signature = signature,
    });
}

void GameAnalyticsProvider::SendEvent(const std::string& key, float value, EventParameters) {
    // The event key serves unchanged as the design event's id.
    GameAnalyticsSdk::Current().NewDesignEvent(key, value);
}

}  // namespace analytics
