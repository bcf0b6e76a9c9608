#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "core/json/json.h"
#include "engine/scene/event.h"
#include "engine/system/log.h"

namespace backend {

/// For testers only: keeps every log line of a session on the device, and uploads the sessions of earlier runs to
/// our log service at the next start. For everybody else it is never made.
class OnlineLogger : public Object {
public:
    static constexpr const char* loggerPrefix = "OnlineLogger_";
    static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
    static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";
    static constexpr const char* servicePath = "/api/public/logs/save";
    static constexpr int savedSessionsLimit = 10;

    /// The start-up hook: makes the logger when the tester switch says yes.
    static void InstantiateOnGameStart();
    /// The logger, made on first use. Inert unless the tester switch says yes.
    static OnlineLogger& Instance();
    static void DestroyInstance() {}

    OnlineLogger();

    /// The settings' address with the service's path, or none when it is not configured.
    static std::optional<std::string> ServiceURL();

    void OnLogReceived(const LogLine& line);
    void UploadSavedLogs();
    void HandleLogsLimit();
    /// Rejects, sending nothing, when no address is configured.
    void SendLogsRequest(const JSONObjectPtr& savedLogs, std::int64_t id);
    static JSONObjectPtr FormatLogsRequest(const JSONArrayPtr& savedLogs);
    static JSONObjectPtr TryGetSavedLogsSession(std::int64_t timeStamp);
    static void RemoveFromIdStore(std::int64_t id);
    std::string GetCurrentLogsKey() const;
    JSONObjectPtr GetCurrentLogsObject() const;

    /// After every upload, with what was sent and whether it arrived.
    Event<const JSONObjectPtr&, bool> LogsSent;

    std::int64_t sessionTimeStamp = 0;
    JSONArrayPtr cachedLogs;
    bool keepLogsSession = false;
    bool active = false;

private:
    static std::vector<std::int64_t> LoadIds();
    static std::string SessionKey(std::int64_t id) { return cachedLogsKey + std::to_string(id); }
};

}  // namespace backend
