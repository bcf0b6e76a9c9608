#include "analytics/pubsub/pubsub_wrapper.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/pubsub/pubsub_settings.h"
#include "analytics/pubsub/service_account_key.h"
#include "backend/http/http_client_manager.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/base64.h"
#include "core/toolkit/exponential_back_off.h"
#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/tasks_extensions.h"
#include "engine/async/thread_pool.h"
#include "engine/engine.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/types/json_value.h"

namespace analytics {
namespace {

struct PubSubState {
    std::unique_ptr<PubSubWrapper> instance;
    bool isReady = false;
    /// Absent until first used.
    std::shared_ptr<FailedMessagesDataStore> store;
    std::uint64_t lastLocalId = 0;
    bool processingQueue = false;
};

PubSubState& State() { return Engine::Slot<PubSubState>(); }

int NowInSeconds() { return static_cast<int>(DataCache::GetTimeStamp() / 1000); }

/// Every attribute is a JSON string, so that whatever a player types stays inside its quotes.
JsonValue GenerateMessage(const EventParameters& parameters, JsonValue::Members attributes = {}) {
    JsonValue object = std::move(attributes);
    for (const auto& [key, each] : parameters) object.Set(key, ParameterText(each));
    return JsonValue::Members{{"attributes", std::move(object)}};
}

JsonValue GenerateMessage(const EventTuple& event) {
    return GenerateMessage(event.parameters, {{"name", event.name}, {"value", ParameterText(event.value)}});
}

std::string JsonFormatter(JsonValue::Array messages) {
    return JsonValue(JsonValue::Members{{"messages", std::move(messages)}}).Dump();
}

/// What the store keeps of an address: a topic's without its secrets, which sending puts back. One that is no topic of
/// the settings, from a run that had others, stays as it was: it would not be known again.
std::string KeptEndPoint(const std::string& endPoint) {
    const std::string sending = PubSubSettings::SendingUrl(endPoint);
    const bool topic = sending == PubSubSettings::EventsUrl() || sending == PubSubSettings::UserPropertyUrl();
    return topic ? PubSubSettings::KeptUrl(sending) : endPoint;
}

FailedMessage* FindLocal(std::vector<FailedMessage>& queue, std::uint64_t localId) {
    const auto found = std::ranges::find(queue, localId, &FailedMessage::localId);
    return found == queue.end() ? nullptr : &*found;
}

}  // namespace

PubSubWrapper::PubSubWrapper() = default;
PubSubWrapper::~PubSubWrapper() = default;

void PubSubWrapper::Init(unsigned maxBatchesToKeep, unsigned batchAmountDelete) {
    PubSubState& state = State();
    if (!state.instance) {
        state.instance = std::make_unique<PubSubWrapper>();
        state.isReady = true;
        state.instance->_maxBatchesToKeep = maxBatchesToKeep;
        state.instance->_batchesToDeleteAtLimit = batchAmountDelete;
        TasksExtensions::HandleBackgroundException(state.instance->Setup());
    }
}

PubSubWrapper& PubSubWrapper::Instance() {
    if (!State().instance) {
        throw InvalidOperationError("You must call PubSubWrapper.Init() before using its other static methods");
    }
    return *State().instance;
}

bool PubSubWrapper::IsReady() { return State().isReady; }

FailedMessagesDataStore& PubSubWrapper::GetDataStore() {
    PubSubState& state = State();
    if (!state.store) {
        try {
            state.store = DataCache::GetObject<FailedMessagesDataStore>(DATA_STORE_KEY);
        } catch (const FormatError& error) {
            Log::Warning(std::string("The unsent analytics cannot be read, and start afresh: ") + error.what());
        }
        if (!state.store) state.store = std::make_shared<FailedMessagesDataStore>();
        for (FailedMessage& message : state.store->queue) message.localId = ++state.lastLocalId;
        if (state.store->latestUserProp && state.store->latestUserProp->IsEmpty()) state.store->latestUserProp.reset();
        // One kept whole by an earlier version loses its secrets at the next save.
        for (FailedMessage& message : state.store->queue) message.endPoint = KeptEndPoint(message.endPoint);
        if (state.store->latestUserProp) {
            state.store->latestUserProp->endPoint = KeptEndPoint(state.store->latestUserProp->endPoint);
        }
    }
    return *state.store;
}

void PubSubWrapper::SaveDataStoreState() {
    GetDataStore();
    DataCache::SetObject(DATA_STORE_KEY, State().store);
}

std::string PubSubWrapper::Base64UrlEncode(std::span<const std::uint8_t> bytes) {
    std::string text = ToBase64(bytes);
    text.erase(std::min(text.find('='), text.size()));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

bool PubSubWrapper::HasValidToken() const {
    return !_accessToken.empty() && _tokenExpiracy > NowInSeconds() + TOKEN_MARGIN_SECONDS;
}

// Building and sending

void PubSubWrapper::SendEvents(const std::vector<EventTuple>& events, const std::string& batchId, bool flushing) {
    JsonValue::Array messages;
    for (const EventTuple& event : events) messages.push_back(GenerateMessage(event));
    TasksExtensions::HandleBackgroundException(Instance().PreparePushMessage(
        JsonFormatter(std::move(messages)), PubSubSettings::EventsUrl(), batchId, flushing));
}

void PubSubWrapper::SetUserProperty(const EventParameters& properties, const std::string& batchId) {
    TasksExtensions::HandleBackgroundException(Instance().PreparePushMessage(
        JsonFormatter({GenerateMessage(properties)}), PubSubSettings::UserPropertyUrl(), batchId, false));
}

Task<> PubSubWrapper::PreparePushMessage(std::string dataString, std::string route, std::string batchId,
                                         bool flushing) {
    if (!_triedToGetTokenOnce && PubSubSettings::IsServiceUrl(route)) {
        _preTokenEvents.emplace_back(route, dataString, batchId);
        // Without focus nobody would release it before the game is put away.
        if (!_hasFocus || Engine::Current().IsQuitting()) FlushPreTokenList();
        co_return;
    }
    // The game is going away: nothing would come of a request.
    if (Engine::Current().IsQuitting()) {
        SaveMessage(route, dataString, batchId, true);
        co_return;
    }
    if (_accessToken.empty()) {
        SaveMessage(route, dataString, batchId, flushing || !_hasFocus);
        if (!_retrievingToken) TasksExtensions::HandleBackgroundException(RetrieveToken());
        co_return;
    }
    if (!HasValidToken() && !flushing) co_await RetrieveToken();

    if (flushing) {
        SaveMessage(route, dataString, batchId, true);
        co_return;
    }
    const std::uint64_t id = ++_lastInFlight;
    _inFlight.emplace(id, FailedMessage(route, dataString, batchId));
    const bool sent = co_await PushMessage(dataString, route);
    // Quitting may have kept it already.
    const bool stillHere = _inFlight.erase(id) > 0;
    if (!sent && stillHere) SaveMessage(route, dataString, batchId, !_hasFocus);
}

Task<bool> PubSubWrapper::PushMessage(std::string dataString, std::string urlEndpoint) {
    // A renewal may have ended without a token since this message was found ready, or since a replay set out. Nothing
    // goes out with an empty bearer: the send fails here, and the message is kept like any that failed.
    if (_accessToken.empty()) co_return false;
    HttpHeaders headers = HttpClientManager::RequestHeaders();
    headers.emplace_back("Authorization", "Bearer " + _accessToken);
    if (!Device::IsOnline()) co_return false;
    HttpClientManager::Response response;
    try {
        response = co_await HttpClientManager::Instance().PostJsonAsync(std::move(urlEndpoint), std::move(dataString),
                                                                        headers);
    } catch (const FormatError&) {
        // An address that is no web address; the token fetch has said so already, and the message is kept.
        co_return false;
    }
    if (!response || !response->IsSuccessStatus()) co_return false;
    if (_hasFocus && !State().processingQueue) MainThreadExecutor::ExecuteRoutine(ProcessFailedMessagesQueue());
    co_return true;
}

void PubSubWrapper::FlushPreTokenList() {
    if (_preTokenEvents.empty()) return;
    bool stored = false;
    for (FailedMessage& held : std::exchange(_preTokenEvents, {})) {
        if (!_hasFocus || !_triedToGetTokenOnce) {
            Enqueue(std::move(held));
            stored = true;
        } else {
            TasksExtensions::HandleBackgroundException(
                PreparePushMessage(held.dataString, held.endPoint, held.batchId, false));
        }
    }
    if (stored) SaveDataStoreState();
}

void PubSubWrapper::OnFocusChanged(bool hasFocus) {
    _hasFocus = hasFocus;
    if (!hasFocus) FlushPreTokenList();
}

void PubSubWrapper::StoreUnsent() {
    if (!State().instance) return;
    PubSubWrapper& self = Instance();
    self._hasFocus = false;
    self.FlushPreTokenList();
    for (auto& [id, message] : std::exchange(self._inFlight, {})) {
        self.SaveMessage(message.endPoint, message.dataString, message.batchId, false);
    }
    SaveDataStoreState();
}

// The token

Task<> PubSubWrapper::Setup() {
    if (_triedToGetTokenOnce) co_return;
    _fetchTokenBackOff = std::make_unique<ExponentialBackOff>(
        Callback<int>{this,
                      [](PubSubWrapper& self) { TasksExtensions::HandleBackgroundException(self.RetrieveToken()); }},
        TOKEN_RETRY_SECONDS, 1.0f, ExponentialBackOff::UNLIMITED);
    MainThreadExecutor::ExecuteOnEachApplicationFocus({this, &PubSubWrapper::OnFocusChanged});
    co_await RetrieveToken();
    _triedToGetTokenOnce = true;
    FlushPreTokenList();
}

Task<> PubSubWrapper::RetrieveToken() {
    _retrievingToken = true;
    co_await GetAccessToken();
    if (_accessToken.empty()) {
        // Publishes start no fetch of their own while this one waits to try again.
        _fetchTokenBackOff->Failed();
    } else {
        _fetchTokenBackOff->Succeded();
        _retrievingToken = false;
        _loggedOnceSinceLastSuccess = false;
    }
}

Task<> PubSubWrapper::GetAccessToken() {
    if (!Device::IsOnline()) {
        LogFirstTokenFetchFailure("Network not reachable");
        co_return;
    }
    const std::optional<Assertion> assertion = co_await GetJwt();
    if (!assertion) co_return;

    HttpForm form;
    form.AddField("grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer");
    form.AddField("assertion", assertion->text);
    try {
        HttpClientManager::Response response = co_await HttpClientManager::Instance().PostAsync(
            PubSubSettings::Current().TokenUrl, HttpContent::Form(form));
        // The queue has logged why no answer came.
        if (!response) {
            _accessToken.clear();
            LogFirstTokenFetchFailure("No response from the server");
            co_return;
        }
        if (response->body.empty()) {
            _accessToken.clear();
            LogFirstTokenFetchFailure("Empty response from the server");
            co_return;
        }
        std::string token;
        try {
            // A reply at the limit takes longer than a frame to read.
            const auto parse = [body = std::move(response->body)] { return JsonValue::Parse(body); };
            const JsonValue reply = co_await ThreadPool::Run(parse);
            const JsonValue* member = reply.IsObject() ? reply.Find("access_token") : nullptr;
            // Only a well-formed token counts: a blank one, or one of megabytes, would go out in every publish and
            // be refused for its whole hour. The token itself is never logged.
            if (!member) {
                LogFirstTokenFetchFailure(fmt::format("The reply has no access_token (status {})", response->status));
            } else if (!member->IsText() || !Http::IsBearerToken(member->AsText())) {
                LogFirstTokenFetchFailure(
                    fmt::format("The reply's access_token is no bearer token (status {})", response->status));
            } else {
                token = member->AsText();
            }
        } catch (const FormatError& error) {
            // A proxy's error page, say: the token held may still be good, and is kept. The parser's text never
            // quotes a value of the reply.
            LogFirstTokenFetchFailure(error.what());
            co_return;
        }
        _accessToken = std::move(token);
        // Only a token that came has a lifetime: a failed refresh leaves an older one looking as old as it is.
        if (!_accessToken.empty()) _tokenExpiracy = assertion->expiry;
    } catch (const std::exception& error) {
        LogFirstTokenFetchFailure(error.what());
    }
}

Task<std::optional<PubSubWrapper::Assertion>> PubSubWrapper::GetJwt() {
    if (!_certificate) {
        try {
            // Filled on the pool's thread, and read here only once that is done.
            const auto opened = std::make_shared<std::shared_ptr<ServiceAccountKey>>();
            // The quit does not wait for it: it gives up between its rounds of hashing.
            const auto open = [opened, file = PubSubSettings::KeyFile(),
                               password = PubSubSettings::Current().KeyFilePassword](std::stop_token stop) {
                *opened = ServiceAccountKey::Load(file, password, stop);
            };
            co_await ThreadPool::RunStoppable(open);
            _certificate = *opened;
        } catch (const FormatError& error) {
            // The message names the file and says why; never the password.
            LogFirstTokenFetchFailure(
                fmt::format("Couldn't open the private key for the Tarvalytics PubSubWrapper: {}", error.what()));
        } catch (const std::exception& error) {
            LogFirstTokenFetchFailure(
                fmt::format("Couldn't reach the private key for the Tarvalytics PubSubWrapper: {}", error.what()));
        }
        // Tried again at the next attempt.
        if (!_certificate) co_return std::nullopt;
    }

    const Settings::PubSub& settings = PubSubSettings::Current();
    const int issuedAt = NowInSeconds();
    const int expiry = issuedAt + TOKEN_LIFETIME_SECONDS;
    const std::string header = JsonValue(JsonValue::Members{{"typ", "JWT"}, {"alg", "RS256"}}).Dump();
    const std::string claims = JsonValue(JsonValue::Members{{"iss", settings.ServiceAccountEmail},
                                                            {"scope", settings.PubSubScope},
                                                            {"aud", settings.TokenUrl},
                                                            {"iat", issuedAt},
                                                            {"exp", expiry}})
                                   .Dump();
    const auto bytesOf = [](const std::string& text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    const std::string signingInput = Base64UrlEncode(bytesOf(header)) + "." + Base64UrlEncode(bytesOf(claims));
    co_return Assertion{signingInput + "." + Base64UrlEncode(_certificate->SignSha256(signingInput)), expiry};
}

void PubSubWrapper::LogFirstTokenFetchFailure(std::string_view error) {
    if (std::exchange(_loggedOnceSinceLastSuccess, true)) return;
    Log::Warning("GetAccessToken failed : " + std::string(error));
}

// The failed queue

void PubSubWrapper::SaveMessage(const std::string& urlEndpoint, const std::string& dataString,
                                const std::string& batchId, bool flushing) {
    if (!PubSubSettings::IsServiceUrl(urlEndpoint)) return;
    if (!HandledForUserPropFailure(urlEndpoint, dataString, batchId)) {
        Enqueue(FailedMessage(urlEndpoint, dataString, batchId));
        DeleteOldestItemsIfNeeded();
    }
    if (flushing) SaveDataStoreState();
}

bool PubSubWrapper::HandledForUserPropFailure(const std::string& urlEndpoint, const std::string& dataString,
                                              const std::string& batchId) {
    if (urlEndpoint != PubSubSettings::UserPropertyUrl()) return false;
    std::optional<FailedMessage>& latest = GetDataStore().latestUserProp;
    if (!latest) {
        latest.emplace(urlEndpoint, dataString, batchId);
        latest->ownRetryCount = 0;
    } else if (latest->dataString != dataString) {
        latest->dataString = dataString;
        latest->ownRetryCount = 0;
    }
    latest->endPoint = KeptEndPoint(urlEndpoint);
    latest->batchId = batchId;
    ++latest->ownRetryCount;
    ++latest->queueRetryCount;
    return true;
}

void PubSubWrapper::Enqueue(FailedMessage message) {
    message.endPoint = KeptEndPoint(message.endPoint);
    message.localId = ++State().lastLocalId;
    message.inFlight = false;
    GetDataStore().queue.push_back(std::move(message));
}

void PubSubWrapper::DeleteOldestItemsIfNeeded() {
    std::vector<FailedMessage>& queue = GetDataStore().queue;
    if (queue.size() < _maxBatchesToKeep || !_hasFocus) return;
    std::ranges::stable_sort(queue, {}, &FailedMessage::creationTs);
    // A replay on its way is not dropped: its success must still be reported.
    std::size_t dropped = 0;
    std::erase_if(queue, [&](const FailedMessage& each) {
        if (each.inFlight || dropped == _batchesToDeleteAtLimit) return false;
        ++dropped;
        return true;
    });
}

Routine PubSubWrapper::ProcessFailedMessagesQueue() {
    if (!State().instance || !Instance()._hasFocus) co_return;
    State().processingQueue = true;
    TasksExtensions::HandleBackgroundException(Instance().RetryUserProperties());
    const auto waiting = [] {
        return std::ranges::any_of(GetDataStore().queue, [](const FailedMessage& each) { return !each.inFlight; });
    };
    // One message every two frames; their sends may overlap.
    while (State().processingQueue && State().instance && Instance()._hasFocus && waiting()) {
        TasksExtensions::HandleBackgroundException(Instance().ProcessFailedMessage());
        co_await NextFrame();
        co_await NextFrame();
    }
    State().processingQueue = false;
    SaveDataStoreState();
}

Task<> PubSubWrapper::ProcessFailedMessage() {
    std::vector<FailedMessage>& queue = GetDataStore().queue;
    const auto next = std::ranges::find(queue, false, &FailedMessage::inFlight);
    if (next == queue.end()) co_return;
    // It stays in the queue until it has gone out, so that quitting meanwhile keeps it.
    next->inFlight = true;
    const std::uint64_t id = next->localId;
    const bool sent = co_await PushMessage(next->dataString, PubSubSettings::SendingUrl(next->endPoint));

    std::vector<FailedMessage>& now = GetDataStore().queue;
    FailedMessage* replayed = FindLocal(now, id);
    if (!replayed) co_return;
    FailedMessage message = std::move(*replayed);
    std::erase_if(now, [id](const FailedMessage& each) { return each.localId == id; });
    if (sent) {
        FailedBatchSent.InvokeGuarded("[PubSubWrapper]", false, message.batchId, message.ownRetryCount,
                                      message.queueRetryCount);
        co_return;
    }
    State().processingQueue = false;
    ++message.ownRetryCount;
    message.inFlight = false;
    now.push_back(std::move(message));
    // Replays still on their way have their own outcome to come.
    for (FailedMessage& each : now) {
        if (!each.inFlight) ++each.queueRetryCount;
    }
}

Task<> PubSubWrapper::RetryUserProperties() {
    std::optional<FailedMessage>& latest = GetDataStore().latestUserProp;
    if (!latest || latest->IsEmpty()) {
        latest.reset();
        co_return;
    }
    const FailedMessage replayed = *latest;
    const bool sent = co_await PushMessage(replayed.dataString, PubSubSettings::SendingUrl(replayed.endPoint));
    std::optional<FailedMessage>& now = GetDataStore().latestUserProp;
    if (!now) co_return;
    if (!sent) {
        ++now->ownRetryCount;
        ++now->queueRetryCount;
        co_return;
    }
    // A newer snapshot that failed meanwhile waits for the next replay.
    if (now->dataString == replayed.dataString) now.reset();
    FailedBatchSent.InvokeGuarded("[PubSubWrapper]", true, replayed.batchId, replayed.ownRetryCount,
                                  replayed.queueRetryCount);
}

}  // namespace analytics
