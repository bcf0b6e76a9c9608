#include "backend/backoffice/online_logger.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "backend/loader/data_save.h"
#include "backend/requests/web_request.h"
#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"
#include "engine/engine.h"
#include "engine/system/app_info.h"
#include "engine/system/device.h"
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
    sessionTimeStamp = DataCache::GetTimeStamp();
    std::vector<std::int64_t> ids = LoadIds();
    ids.push_back(sessionTimeStamp);
    DataSave::Set(idStoreKey, ids);
    Log::Received().AddListener({this, &OnlineLogger::OnLogReceived});
}

std::optional<std::string> OnlineLogger::ServiceURL() {
    std::string_view base = Settings::Current().backend.logUploadUrl;
    if (base.empty()) return std::nullopt;
    if (base.ends_with(servicePath)) return std::string(base);
    while (base.ends_with('/')) base.remove_suffix(1);
    return fmt::format("{}{}", base, std::string_view(servicePath));
}

void OnlineLogger::OnLogReceived(const LogLine& line) {
    if (line.level == LogLevel::ERROR || line.level == LogLevel::EXCEPTION) keepLogsSession = true;
    cachedLogs->Add(JSONObject::Create({
        {"log", line.message},
        {"deviceId", Device::UniqueIdentifier()},
        {"deviceName", Device::Model()},
        {"service", std::string(AppInfo::Identifier())},
        {"date", RoundTripDate()},
        {"type", "app"},
        {"logType", std::string(LogTypeName(line.level))},
        {"stackTrace", line.trace},
        {"env", "prod"},
    }));
    const JSONObjectPtr entry = JSONObject::Create({{"keepSession", keepLogsSession}});
    entry->Set("sessionId", JSON(std::string()));
    entry->Set("logs", cachedLogs);
    DataCache::CacheJSONObject(GetCurrentLogsKey(), entry, -1, TIME_UNIT::Milliseconds);
}

void OnlineLogger::HandleLogsLimit() {
    if (!DataSave::Exist(idStoreKey)) return;
    std::vector<std::int64_t> ids = LoadIds();
    std::vector<std::int64_t> unflagged;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const JSONObjectPtr session = TryGetSavedLogsSession(*id);
        if (!session) {
            RemoveFromIdStore(*id);
        } else if (!session["keepSession"].ToBool()) {
            unflagged.push_back(*id);
        }
    }
    if (unflagged.size() <= savedSessionsLimit) return;
    std::ranges::sort(unflagged, std::greater<>());
    for (std::size_t i = savedSessionsLimit; i < unflagged.size(); ++i) {
        DataCache::RemoveOne(SessionKey(unflagged[i]));
        RemoveFromIdStore(unflagged[i]);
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
            Log::Warning(fmt::format("[Online Logger] Failed to send log with id {} to {} : {}", id, url.value_or(""),
                                     MessageOf(failure)));
            if (self) self->LogsSent.Invoke(savedLogs, false);
            return;
        }
        Log::Info(fmt::format("[Online Logger] Logs with id {} sent with success !", id));
        DataCache::RemoveOne(SessionKey(id));
        RemoveFromIdStore(id);
        if (self) self->LogsSent.Invoke(savedLogs, true);
    });
}

JSONObjectPtr OnlineLogger::FormatLogsRequest(const JSONArrayPtr& savedLogs) {
    const JSONObjectPtr body = JSONObject::Create();
    body->Set("logs", savedLogs ? savedLogs : JSONArray::Create());
    return body;
}

JSONObjectPtr OnlineLogger::TryGetSavedLogsSession(std::int64_t timeStamp) {
    return DataCache::GetJSONObject(SessionKey(timeStamp));
}

void OnlineLogger::RemoveFromIdStore(std::int64_t id) {
    std::vector<std::int64_t> ids = LoadIds();
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    DataSave::Set(idStoreKey, ids);
}

std::string OnlineLogger::GetCurrentLogsKey() const { return SessionKey(sessionTimeStamp); }

JSONObjectPtr OnlineLogger::GetCurrentLogsObject() const { return TryGetSavedLogsSession(sessionTimeStamp); }

std::vector<std::int64_t> OnlineLogger::LoadIds() { return DataSave::Get<std::vector<std::int64_t>>(idStoreKey, {}); }

}  // namespace backend
