#pragma once

#include <memory>
#include <optional>

#include "analytics/center/analytics_provider.h"
#include "analytics/client/common_tarvalytics_data_store.h"
#include "analytics/pubsub/event_tuple.h"
#include "core/toolkit/dictionary.h"
#include "engine/async/task.h"

namespace analytics {

class AnalyticsCenter;

/// Our own analytics: each event becomes a flat record of its parameters and of who, when and which version, and the
/// records leave in batches. Each change of a user property sends a full snapshot of them, with what is known of the
/// device. It also counts play sessions and play time. Main thread only.
///
/// The record of the device, the session and the play-time anchors are shared by the whole run.
class TarvalyticsClient : public IAnalyticsProvider {
public:
    /// Where the device's record is kept.
    static constexpr const char* COMMON_DATASTORE = "CommonTarvalyticsData";
    /// Seconds away after which coming back begins a new session.
    static constexpr int LONGEST_ABSENCE_SECONDS = 599;

    static void Describe(Type<TarvalyticsClient>& type);

    /// Starts the provider's side: focus changes, the kept play time and properties, and the device's record.
    void Init(const Ref<AnalyticsConfigTemplate>& config) override;
    void SendTransaction(const Transaction& transaction) override;
    /// Records an event into the current batch.
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
    /// Keeps a property, unless it is null or unnamed, and sends a snapshot either way.
    void SetUserProperty(const std::string& name, const ParameterValue& value) override;

    virtual std::string DATASTORE_TOTAL_PLAYTIME() const = 0;
    virtual std::string DATASTORE_USER_PROP() const = 0;
    /// Sends the pending batch at once, as a flush.
    virtual void FlushBatching();
    virtual void SendFinalEvents(const std::vector<EventTuple>& eventTuples, const std::string& batchId,
                                 bool flushing) = 0;
    virtual void SendAllUserProperties(const EventParameters& userProp, const std::string& batchId) = 0;

    EventParameters GenerateUserPropPayload(const std::string& batchId);
    /// Whole seconds.
    int GetTotalPlayTime();
    int GetSessionPlayTime();

    /// Null until the device's record can be loaded. Asking loads it, and begins the run's first session.
    static std::optional<std::string> GetUserId();
    /// The device's record, loaded or made on first use.
    static const CommonTarvalyticsDataStore& CommonData();
    static const std::string& SessionId();
    /// "2024-05-01T09:30:00Z"
    static std::string GetCurrentUtcDateTime();
    static std::int64_t GetCurrentUtcTimestampInMs();
    static int GetCurrentUtcTimestampInSeconds();

    bool debugLogEvents = false;

protected:
    explicit TarvalyticsClient(std::string_view name) : IAnalyticsProvider(name) {}

    /// Asks for the location again, for want of one, at most once a minute.
    static void RetryLocationIfNeeded(int& lastAttempt);
    void SendBatch(bool isFlushing);
    void SaveDataStoreState();

    bool _isReady = false;
    std::uint32_t _batchInterval = 5;
    Ref<AnalyticsCenter> _analyticsCenter;

private:
    struct Shared;
    static Shared& GetShared();
    static CommonTarvalyticsDataStore& RetrieveCommonDataStore();
    static void UpdateSessionData(bool forceRenew);
    static void OnServicesInit();
    static Task<> GetLocationData();

    Task<> BatchEvents();
    void OnAppFocusChanged(bool focusIsOn);
    void OnServicesManagerInitialized();
    void UpdatePlayTime();
    void SendSnapshot();
    void ReformatKeysWithUnderscore(EventParameters& parameters) const;
    static void CheckForEventLockedKeysAndFormat(std::string& name, EventParameters& parameters);
    void UpdateEventPayloadWithMandatoryParameters(const std::string& name, EventParameters& parameters);

    double _totalPlayTime = 0;
    double _currentSessionTime = 0;
    Dictionary<std::string, std::string> _userProps;
    std::vector<EventTuple> _eventsList;
    bool _isBatching = false;
};

}  // namespace analytics
