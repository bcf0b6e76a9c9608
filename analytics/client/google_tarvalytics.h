#pragma once

#include "analytics/client/google_tarvalytics_config.h"
#include "analytics/client/tarvalytics_client.h"

namespace analytics {

/// Our own analytics over Pub/Sub. Without the Pub/Sub settings it is ready at once and publishes nothing: it still
/// counts sessions and play time, and still tells the other providers of focus changes.
class GoogleTarvalytics : public TarvalyticsClient {
public:
    static constexpr std::string_view SUCCEEDED_BATCH_ID = "succeeded_batch_id";
    static constexpr std::string_view BATCH_RETRIES = "batch_retries";
    static constexpr std::string_view QUEUE_EVENTS_RETRIES = "queue_retries";
    static constexpr std::string_view CUMUL_PROP_RETRIES = "batch_cumulated_retries";

    static void Describe(Type<GoogleTarvalytics>& type);

    GoogleTarvalytics() : TarvalyticsClient(ProvidersNaming::G_TARVALYTICS) {}

    bool IsReady() const override;
    /// Throws `ArgumentError` without a `GoogleTarvalyticsConfig`; it then never becomes ready.
    void Init(const Ref<AnalyticsConfigTemplate>& config) override;

    std::string DATASTORE_TOTAL_PLAYTIME() const override { return Name() + "TotalPlaytime"; }
    std::string DATASTORE_USER_PROP() const override { return Name() + "UserProps"; }
    void FlushBatching() override;
    void SendFinalEvents(const std::vector<EventTuple>& eventTuples, const std::string& batchId,
                         bool flushing) override;
    void SendAllUserProperties(const EventParameters& userProp, const std::string& batchId) override;

    /// Reports a replayed message that went out at last.
    void SendEventForRetryBatchSucceed(bool isUserProp, const std::string& batchId, int ownRetries,
                                       int cumulatedRetries);
    /// Caps the interval and the limits, in place.
    static void ConfigCheck(GoogleTarvalyticsConfig& config);

private:
    void OnQuitting();

    /// Offline there is no publisher, and what would go to it goes nowhere.
    bool _publishing = false;
    /// Unix seconds.
    int lastLocationFetchTimestamp = 0;
    bool _initializing = false;
};

}  // namespace analytics
