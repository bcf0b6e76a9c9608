/*
 * Starts the Adjust SDK from the provider's settings and turns each transaction into one Adjust
 * event. Init must have kept an AdjustAnalyticsConfig before SendTransaction runs, since the event
 * token is read from it.
 */
#include "analytics/providers/adjust_provider.h"

#include "analytics/client/tarvalytics_client.h"
#include "analytics/providers/adjust_analytics_config.h"
#include "core/services/shared_data.h"
#include "core/toolkit/text.h"
#include "engine/system/log.h"
#include "platform/adjust_sdk.h"

namespace analytics {

using platform::AdjustSdk;

void AdjustProvider::Describe(Type<AdjustProvider>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.AdjustProvider").Base<IAnalyticsProvider>();
}

bool AdjustProvider::IsReady() const { return AdjustSdk::Current().IsEnabled(); }

void AdjustProvider::Init(const Ref<AnalyticsConfigTemplate>& config) {
    const Ref<AdjustAnalyticsConfig> settings = config.As<AdjustAnalyticsConfig>();
    // When the configuration is not kept, the SDK is not started and the waiting callbacks are not
    // flushed.
    if (!KeepConfiguration(settings)) return;

    AdjustSdk& sdk = AdjustSdk::Current();
    const AdjustSdk::Config sdkConfig{
        .appToken = settings->AdjustAppTokenAndroid,
        .environment = settings->ForProduction ? AdjustSdk::Environment::PRODUCTION : AdjustSdk::Environment::SANDBOX,
        .allowSuppressLogLevel = false,
        .logLevel = AdjustSdk::LogLevel::ERROR,
        .sendInBackground = true,
        .eventBuffering = true,
        .launchDeferredDeeplink = true,
    };

    // The separator is there even if a part is missing: user "u7" and device "d9" give "u7|d9",
    // and neither gives "|".
    std::string userKey = TarvalyticsClient::GetUserId().value_or("") + "|";
    if (DeviceIdentifierManager::CanUseDeviceIdentifier()) {
        const std::optional<std::string> deviceId = DeviceIdentifierManager::GetDeviceIdentifier();
        if (deviceId && !deviceId->empty()) {
            userKey += *deviceId;
        } else {
            // Logged only when the identifier may be used but is absent or empty; not being
            // allowed to use it is no error.
            Log::Error("Tarvex device Id not found.");
        }
    }
    Log::Info("[Adjust] Set User Id to: " + userKey);
    // Set ahead of Start, so the parameter is in place when the SDK begins its work.
    sdk.AddSessionCallbackParameter("user_id_concat", userKey);

    sdk.Start(sdkConfig);
    FlushInitCallBacks();
}

void AdjustProvider::SendTransaction(const Transaction& transaction) {
    // The cast to a reference throws std::bad_cast if the kept configuration is of another type.
    const auto& settings = dynamic_cast<const AdjustAnalyticsConfig&>(*configuration);
    AdjustSdk::Event event(settings.AdjustIAPEventTokenAndroid);
    event.AddCallbackParameter("product_id", transaction.productId);
    event.AddCallbackParameter("quantity", std::to_string(transaction.quantity));
    event.AddCallbackParameter("unit_price", ToText(transaction.unitPrice));
    // Revenue is the total, while the "unit_price" parameter stays per piece: 3 pieces at 2.5 give
    // 7.5.
    event.SetRevenue(transaction.unitPrice * transaction.quantity, transaction.currencyCode);
    event.SetTransactionId(transaction.purchaseFunnelId);
    // An empty JSON object stands in for absent details, so the parameter is always sent.
    event.AddCallbackParameter("other_infos", transaction.otherInfos.value_or("{}"));
    AdjustSdk::Current().TrackEvent(event);
}

}  // namespace analytics
