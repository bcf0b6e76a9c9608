#pragma once

#include <map>
#include <memory>
#include <span>

#include "analytics/pubsub/event_tuple.h"
#include "analytics/pubsub/failed_messages_data_store.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/event.h"

namespace core {
class ExponentialBackOff;
}

namespace analytics {

class ServiceAccountKey;

struct GcpPubsubSdkVersion {
    static constexpr std::string_view Version = "2.0.3";
};

/// Publishes the own analytics to the `user_event` and `user_property` topics of Pub/Sub, with a bearer token that a
/// service account's key obtains. What cannot go out is kept on the device and sent again after the next success.
/// Nothing is lost on quitting: whatever is held or still on its way is kept as well. Main thread only.
class PubSubWrapper : public Object {
public:
    /// (isUserProperty, batchId, ownRetries, cumulatedRetries)
    using FailedMessageBatchSent = Event<bool, const std::string&, int, int>;

    /// The store of what failed, by the data cache.
    static constexpr const char* DATA_STORE_KEY = "FailedMessagesDataStore";
    /// Seconds between token fetches, for as long as they fail.
    static constexpr float TOKEN_RETRY_SECONDS = 15;
    /// How long an assertion, and so the token that it obtains, counts.
    static constexpr int TOKEN_LIFETIME_SECONDS = 55 * 60;
    /// A token this close to its end is renewed before a publish.
    static constexpr int TOKEN_MARGIN_SECONDS = 5 * 60;

    /// Creates the publisher and starts fetching a token. Later calls keep the first limits.
    static void Init(unsigned maxBatchesToKeep, unsigned batchAmountDelete);
    /// Throws `InvalidOperationError` before `Init`.
    static PubSubWrapper& Instance();
    static bool IsReady();

    /// A flush stores the batch for later instead of sending it.
    static void SendEvents(const std::vector<EventTuple>& events, const std::string& batchId, bool flushing);
    static void SetUserProperty(const EventParameters& properties, const std::string& batchId);
    static void SaveDataStoreState();
    /// Keeps whatever is held or still on its way, and saves: for quitting.
    static void StoreUnsent();

    /// What failed so far, loaded on first use.
    static FailedMessagesDataStore& GetDataStore();
    /// Standard Base64, unpadded, with "-" and "_" for "+" and "/".
    static std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);

    PubSubWrapper();
    ~PubSubWrapper() override;

    /// Whether a token is held that counts for more than the margin.
    bool HasValidToken() const;

    FailedMessageBatchSent FailedBatchSent;

private:
    struct Assertion {
        std::string text;
        int expiry = 0;
    };

    // Building and sending.
    Task<> PreparePushMessage(std::string dataString, std::string route, std::string batchId, bool flushing);
    Task<bool> PushMessage(std::string dataString, std::string urlEndpoint);
    void FlushPreTokenList();
    void OnFocusChanged(bool hasFocus);

    // The token.
    Task<> Setup();
    Task<> RetrieveToken();
    Task<> GetAccessToken();
    Task<std::optional<Assertion>> GetJwt();
    void LogFirstTokenFetchFailure(std::string_view error);

    // The failed queue.
    void SaveMessage(const std::string& urlEndpoint, const std::string& dataString, const std::string& batchId,
                     bool flushing);
    bool HandledForUserPropFailure(const std::string& urlEndpoint, const std::string& dataString,
                                   const std::string& batchId);
    void Enqueue(FailedMessage message);
    void DeleteOldestItemsIfNeeded();
    static Routine ProcessFailedMessagesQueue();
    Task<> ProcessFailedMessage();
    Task<> RetryUserProperties();

    /// Never logged or stored.
    std::string _accessToken;
    int _tokenExpiracy = 0;
    std::shared_ptr<ServiceAccountKey> _certificate;
    bool _retrievingToken = false;
    bool _triedToGetTokenOnce = false;
    std::vector<FailedMessage> _preTokenEvents;
    /// Fresh publishes that are on their way, by a number of this run.
    std::map<std::uint64_t, FailedMessage> _inFlight;
    std::uint64_t _lastInFlight = 0;
    bool _hasFocus = true;
    unsigned _maxBatchesToKeep = 10000;
    unsigned _batchesToDeleteAtLimit = 100;
    std::unique_ptr<ExponentialBackOff> _fetchTokenBackOff;
    bool _loggedOnceSinceLastSuccess = false;
};

}  // namespace analytics
