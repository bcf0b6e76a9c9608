/*
 * Connects the batching of TarvalyticsClient to Pub/Sub. Init caps the settings, decides once
 * whether to publish, starts the PubSubWrapper if so, and then sets up the base class. Batches and
 * user properties pass through the Send overrides to the wrapper, which calls back when a failed
 * batch has gone out after all. The flag _publishing guards the calls to the wrapper and stays
 * false without Pub/Sub settings.
 */
#include "analytics/client/google_tarvalytics.h"

#include <algorithm>

#include "analytics/center/analytics_center.h"
#include "analytics/pubsub/pubsub_settings.h"
#include "analytics/pubsub/pubsub_wrapper.h"
#include "engine/engine.h"

namespace analytics {
namespace {

constexpr std::uint32_t LONGEST_BATCH_INTERVAL = 90;
constexpr std::uint32_t MOST_BATCHES_KEPT = 50000;

}  // namespace

void GoogleTarvalytics::Describe(Type<GoogleTarvalytics>& type) {
    type.Name("Tarvex.Services.Tarvalytics.GoogleTarvalytics").Base<TarvalyticsClient>();
}

// When publishing, the wrapper's readiness decides, not the end of Init. Before Init _publishing
// is still false, so _isReady answers.
bool GoogleTarvalytics::IsReady() const { return _publishing ? PubSubWrapper::IsReady() : _isReady; }

void GoogleTarvalytics::ConfigCheck(GoogleTarvalyticsConfig& config) {
    config.maxBatchesToKeep = std::min(config.maxBatchesToKeep, MOST_BATCHES_KEPT);
    // Needs the limit already capped by the line above. With 80000 kept and 40000 to delete, the
    // limit becomes 50000 and the deletion 25000; half of the uncapped limit would have let 40000
    // through.
    config.batchesToDeleteAtLimit = std::min(config.batchesToDeleteAtLimit, config.maxBatchesToKeep / 2);
    config.batchingIntervalInSec = std::min(config.batchingIntervalInSec, LONGEST_BATCH_INTERVAL);
}

void GoogleTarvalytics::Init(const Ref<AnalyticsConfigTemplate>& config) {
    // Makes a repeated call do nothing, and also one that arrives while the first is still
    // running.
    if (_isReady || _initializing) return;
    _initializing = true;
    const Ref<GoogleTarvalyticsConfig> settings = config.As<GoogleTarvalyticsConfig>();
    // The throw leaves _initializing set, so a later Init returns at once, even with the right
    // config.
    if (!settings) throw ArgumentError("GoogleTarvalytics needs a GoogleTarvalyticsConfig.");
    // Changes the config object itself, so it has to run before the values are read below.
    ConfigCheck(*settings);
    _publishing = PubSubSettings::IsConfigured();
    if (_publishing) PubSubWrapper::Init(settings->maxBatchesToKeep, settings->batchesToDeleteAtLimit);
    _batchInterval = settings->batchingIntervalInSec;
    TarvalyticsClient::Init(config);
    lastLocationFetchTimestamp = GetCurrentUtcTimestampInSeconds();
    debugLogEvents = settings->debugLogEvents;
    if (_publishing) {
        PubSubWrapper::Instance().FailedBatchSent.AddListener(
            {this, &GoogleTarvalytics::SendEventForRetryBatchSucceed});
        Engine::Current().quitting.AddListener({this, &GoogleTarvalytics::OnQuitting});
    }
    _isReady = true;
    _initializing = false;
}

void GoogleTarvalytics::FlushBatching() {
    TarvalyticsClient::FlushBatching();
    // Saved after the flush, so that what the flush hands to the wrapper can be part of the stored
    // state.
    if (_publishing) PubSubWrapper::SaveDataStoreState();
}

void GoogleTarvalytics::OnQuitting() {
    // Quitting follows a loss of focus, but a batch may have begun since.
    FlushBatching();
    // Needs no check of _publishing, because Init adds this listener only when publishing.
    PubSubWrapper::StoreUnsent();
}

void GoogleTarvalytics::SendFinalEvents(const std::vector<EventTuple>& eventTuples, const std::string& batchId,
                                        bool flushing) {
    if (_publishing) PubSubWrapper::SendEvents(eventTuples, batchId, flushing);
}

void GoogleTarvalytics::SendAllUserProperties(const EventParameters& userProp, const std::string& batchId) {
    if (_publishing) PubSubWrapper::SetUserProperty(userProp, batchId);
}

void GoogleTarvalytics::SendEventForRetryBatchSucceed(bool isUserProp, const std::string& batchId, int ownRetries,
                                                      int cumulatedRetries) {
    EventParameters parameters{{std::string(SUCCEEDED_BATCH_ID), batchId}, {std::string(BATCH_RETRIES), ownRetries}};
    // The same count goes out under a key that depends on the kind of message:
    // "batch_cumulated_retries" for user properties and "queue_retries" for events.
    parameters.Set(isUserProp ? CUMUL_PROP_RETRIES : QUEUE_EVENTS_RETRIES, cumulatedRetries);
    RetryLocationIfNeeded(lastLocationFetchTimestamp);
    // Names this client as the only provider, since the retries concern its own batches.
    AnalyticsCenter::Get().SendEvent(isUserProp ? "user_property_retry_succeed" : "user_event_batch_retry_succeed",
                                     {Name()}, 1, std::move(parameters));
}

}  // namespace analytics
