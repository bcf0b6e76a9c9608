#include "backend/backoffice/online_logger.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "backend/loader/data_save.h"
#include "backend/requests/web_request.h"
#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/system/app_info.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

std::string_view LogTypeName(LogLevel level) {
    switch (level) {
        case LogLevel::INFO: return "log";
        case LogLevel::WARNING: return "warning";
        case LogLevel::ERROR: return "error";
        case LogLevel::EXCEPTION: return "exception";
    }
    return "log";
}

/// As "2024-05-01T09:30:12.3450000Z": the clock counts milliseconds, the format has seven digits.
std::string RoundTripDate() {
    const WallTime now = Time::Wall();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto milliseconds = (now - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z", seconds, milliseconds);
}

}  // namespace

void OnlineLogger::InstantiateOnGameStart() {
    if (TarvexerChecker::IsTarvexer("")) Instance();
}

OnlineLogger& OnlineLogger::Instance() { return Engine::Slot<OnlineLogger>(); }

OnlineLogger::OnlineLogger() {
    if (!TarvexerChecker::IsTarvexer("")) return;
    active = true;
    Log::Info("Create Logger");
    HandleLogsLimit();
    UploadSavedLogs();
    cachedLogs = JSONArray::Create();
    _unwritten = JSONArray::Create();
    sessionTimeStamp = DataCache::GetTimeStamp();
    std::vector<std::int64_t> ids = LoadIds();
    ids.push_back(sessionTimeStamp);
    DataSave::Set(idStoreKey, ids);
    Log::Received().AddListener({this, &OnlineLogger::OnLogReceived});
    Engine& engine = Engine::Current();
    engine.At(FrameStep::END_OF_FRAME, {this, &OnlineLogger::WriteIfDue});
    engine.focusChanged.AddListener({this, &OnlineLogger::OnFocusChanged});
    engine.quitting.AddListener({this, &OnlineLogger::WriteSession});
}

std::optional<std::string> OnlineLogger::ServiceURL() {
    const std::string& base = Settings::Current().backend.logUploadUrl;
    if (base.empty()) return std::nullopt;
    if (UrlPath(base).ends_with(servicePath)) return base;
    // Before the query, where a key may travel.
    return JoinUrl(base, servicePath);
}

void OnlineLogger::OnLogReceived(const LogLine& line) {
    if (line.level == LogLevel::ERROR || line.level == LogLevel::EXCEPTION) keepLogsSession = true;
    if (_full) return;
    const JSONObjectPtr record = JSONObject::Create({
        {"log", line.message},
        {"deviceId", Device::UniqueIdentifier()},
        {"deviceName", Device::Model()},
        {"service", std::string(AppInfo::Identifier())},
        {"date", RoundTripDate()},
        {"type", "app"},
        {"logType", std::string(LogTypeName(line.level))},
        {"stackTrace", line.trace},
        {"env", "prod"},
    });
    cachedLogs->Add(record);
    _unwritten->Add(record);
    WriteIfDue();
}

void OnlineLogger::WriteIfDue() {
    if (!_lastWrite || Time::Realtime() - *_lastWrite >= secondsBetweenWrites) WriteSession();
}

void OnlineLogger::OnFocusChanged(bool focused) {
    if (!focused) WriteSession();
}

void OnlineLogger::WriteSession() {
    if (!active || _writing) return;
    if (_unwritten->Count() == 0 && _flagStored == keepLogsSession && _lastWrite) return;
    _writing = true;
    _lastWrite = Time::Realtime();
    // What is logged meanwhile, such as a dropped session, waits for the next write.
    const JSONArrayPtr lines = std::exchange(_unwritten, JSONArray::Create());
    if (lines->Count() > 0) {
        std::string text = lines->ToString();
        while (!_earlier.empty() && EarlierBytes() + _storedBytes + text.size() > keptBytesLimit) {
            DropOldest("to make room for this one");
        }
        if (_storedBytes + text.size() > keptBytesLimit) {
            _full = true;
            Log::Warning(
                fmt::format("[Online Logger] The session {} holds {} MiB of logs: its later lines are not kept",
                            sessionTimeStamp, keptBytesLimit >> 20));
        } else {
            _storedBytes += text.size();
            Preferences::SetString(PieceKey(sessionTimeStamp, _pieces++), std::move(text));
        }
    }
    const JSONObjectPtr entry = JSONObject::Create({{"keepSession", keepLogsSession}});
    entry->Set("sessionId", JSON(std::string()));
    entry->Set("logs", JSONArray::Create());
    entry->Set("pieces", _pieces);
    entry->Set("bytes", static_cast<std::int64_t>(_storedBytes));
    // This saves the store, the new piece with it.
    DataCache::CacheJSONObject(GetCurrentLogsKey(), entry, -1, TIME_UNIT::Milliseconds);
    _flagStored = keepLogsSession;
    _writing = false;
}

std::size_t OnlineLogger::EarlierBytes() const {
    std::size_t bytes = 0;
    for (const Kept& each : _earlier) bytes += each.bytes;
    return bytes;
}

void OnlineLogger::DropOldest(const char* why) {
    const Kept oldest = _earlier.front();
    _earlier.erase(_earlier.begin());
    RemoveSession(oldest.id);
    RemoveFromIdStore(oldest.id);
    Log::Warning(
        fmt::format("[Online Logger] Dropped the session {} ({} bytes) {}: the device keeps {} sessions and "
                    "{} MiB of logs at most",
                    oldest.id, oldest.bytes, why, keptSessionsLimit, keptBytesLimit >> 20));
}

void OnlineLogger::HandleLogsLimit() {
    if (!DataSave::Exist(idStoreKey)) return;
    std::vector<std::int64_t> ids = LoadIds();
    std::vector<std::int64_t> unflagged;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const JSONObjectPtr session = DataCache::GetJSONObject(SessionKey(*id));
        if (!session) {
            RemoveSession(*id);
            RemoveFromIdStore(*id);
        } else if (!session["keepSession"].ToBool()) {
            unflagged.push_back(*id);
        }
    }
    if (unflagged.size() > savedSessionsLimit) {
        std::ranges::sort(unflagged, std::greater<>());
        for (std::size_t i = savedSessionsLimit; i < unflagged.size(); ++i) {
            RemoveSession(unflagged[i]);
            RemoveFromIdStore(unflagged[i]);
        }
    }

    // Flagged sessions too: a device that never reaches the log service must not fill up with them.
    _earlier.clear();
    for (const std::int64_t id : LoadIds()) {
        const JSONObjectPtr session = DataCache::GetJSONObject(SessionKey(id));
        if (!session) continue;
        const std::size_t bytes = session->Has("bytes") ? static_cast<std::size_t>(session["bytes"].ToLong())
                                                        : session["logs"]->ToString().size();
        _earlier.push_back({id, bytes});
    }
    std::ranges::sort(_earlier, {}, &Kept::id);
    while (!_earlier.empty() &&
           (_earlier.size() + 1 > static_cast<std::size_t>(keptSessionsLimit) || EarlierBytes() > keptBytesLimit)) {
        DropOldest("at the start");
    }
}

void OnlineLogger::UploadSavedLogs() {
    if (!DataSave::Exist(idStoreKey)) return;
    // A tester without a log service keeps the sessions for a run that has one.
    if (!ServiceURL()) return;
    const std::vector<std::int64_t> ids = LoadIds();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (const JSONObjectPtr session = TryGetSavedLogsSession(*id)) {
            SendLogsRequest(FormatLogsRequest(session["logs"].ToArray()), *id);
        } else {
            RemoveFromIdStore(*id);
        }
    }
}

void OnlineLogger::SendLogsRequest(const JSONObjectPtr& savedLogs, std::int64_t id) {
    const std::optional<std::string> url = ServiceURL();
    const Promise<JSON> sent = url ? WebRequest::PostRequest(*url, savedLogs, WebRequest::DEFAULT_TIMEOUT)
                                   : Promise<JSON>::Rejected(Error("No log service: the settings give no "
                                                                   "backend.logUploadUrl."));
    sent.WhenSettled([self = Ref<OnlineLogger>(this), savedLogs, id, url](const Future<JSON>& outcome) {
        if (const std::exception_ptr failure = outcome.Failure()) {
            // The line is kept and uploaded in its turn: the address goes without its secrets.
            Log::Warning(fmt::format("[Online Logger] Failed to send log with id {} to {} : {}", id,
                                     url ? ShownUrl(*url) : std::string(), MessageOf(failure)));
            if (self) self->LogsSent.Invoke(savedLogs, false);
            return;
        }
        Log::Info(fmt::format("[Online Logger] Logs with id {} sent with success !", id));
        RemoveSession(id);
        RemoveFromIdStore(id);
        if (self) std::erase_if(self->_earlier, [id](const Kept& each) { return each.id == id; });
        if (self) self->LogsSent.Invoke(savedLogs, true);
    });
}

JSONObjectPtr OnlineLogger::FormatLogsRequest(const JSONArrayPtr& savedLogs) {
    const JSONObjectPtr body = JSONObject::Create();
    body->Set("logs", savedLogs ? savedLogs : JSONArray::Create());
    return body;
}

JSONObjectPtr OnlineLogger::TryGetSavedLogsSession(std::int64_t timeStamp) {
    const JSONObjectPtr entry = DataCache::GetJSONObject(SessionKey(timeStamp));
    if (!entry) return nullptr;
    const JSONArrayPtr logs = JSONArray::Create();
    if (const JSONArrayPtr inEntry = entry["logs"].ToArray()) {
        for (const JSON& record : inEntry->Children()) logs->Add(record);
    }
    for (int piece = 0; piece < entry["pieces"].ToInt(); ++piece) {
        try {
            if (const JSONArrayPtr lines = JSON::Parse(Preferences::GetString(PieceKey(timeStamp, piece))).ToArray()) {
                for (const JSON& record : lines->Children()) logs->Add(record);
            }
        } catch (const FormatError&) {
            // A damaged piece costs its own lines only.
        }
    }
    const JSONObjectPtr session = JSONObject::Create({{"keepSession", entry["keepSession"].ToBool()}});
    session->Set("sessionId", JSON(std::string()));
    session->Set("logs", logs);
    return session;
}

void OnlineLogger::RemoveSession(std::int64_t id) {
    // The pieces are looked for whatever the entry says, so that none outlives a damaged or missing one.
    for (int piece = 0; Preferences::HasKey(PieceKey(id, piece)); ++piece) Preferences::DeleteKey(PieceKey(id, piece));
    DataCache::RemoveOne(SessionKey(id));
}

void OnlineLogger::RemoveFromIdStore(std::int64_t id) {
    std::vector<std::int64_t> ids = LoadIds();
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    DataSave::Set(idStoreKey, ids);
}

std::string OnlineLogger::GetCurrentLogsKey() const { return SessionKey(sessionTimeStamp); }

JSONObjectPtr OnlineLogger::GetCurrentLogsObject() {
    WriteSession();
    return TryGetSavedLogsSession(sessionTimeStamp);
}

std::vector<std::int64_t> OnlineLogger::LoadIds() { return DataSave::Get<std::vector<std::int64_t>>(idStoreKey, {}); }

}  // namespace backend
