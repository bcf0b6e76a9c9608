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
///
/// A line costs the same however long the session is: the lines of the last second go to the store together, as a
/// piece of their own beside the session's entry, and so do those still waiting when focus is lost or the game quits.
/// A crash loses at most that second. The device keeps a bounded number and size of sessions, the oldest going first.
class OnlineLogger : public Object {
public:
    static constexpr const char* loggerPrefix = "OnlineLogger_";
    static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
    static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";
    static constexpr const char* servicePath = "/api/public/logs/save";
    static constexpr int savedSessionsLimit = 10;
    /// Sessions on the device, flagged or not, the current one included.
    static constexpr int keptSessionsLimit = 20;
    /// What those sessions may hold together, in bytes of stored text.
    static constexpr std::size_t keptBytesLimit = std::size_t{8} << 20;
    /// At most one write of the session this often, in real seconds.
    static constexpr double secondsBetweenWrites = 1;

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
    /// The whole session as stored: {"keepSession", "sessionId", "logs"}, its pieces joined.
    static JSONObjectPtr TryGetSavedLogsSession(std::int64_t timeStamp);
    static void RemoveFromIdStore(std::int64_t id);
    std::string GetCurrentLogsKey() const;
    /// Writes what waits first.
    JSONObjectPtr GetCurrentLogsObject();
    /// Stores the lines that wait, and the session's flag.
    void WriteSession();

    /// After every upload, with what was sent and whether it arrived.
    Event<const JSONObjectPtr&, bool> LogsSent;

    std::int64_t sessionTimeStamp = 0;
    JSONArrayPtr cachedLogs;
    bool keepLogsSession = false;
    bool active = false;

private:
    struct Kept {
        std::int64_t id;
        std::size_t bytes;
    };

    static std::vector<std::int64_t> LoadIds();
    static std::string SessionKey(std::int64_t id) { return cachedLogsKey + std::to_string(id); }
    static std::string PieceKey(std::int64_t id, int piece) { return SessionKey(id) + "." + std::to_string(piece); }
    /// The entry, and every piece of it.
    static void RemoveSession(std::int64_t id);
    void DropOldest(const char* why);
    void WriteIfDue();
    void OnFocusChanged(bool focused);
    std::size_t EarlierBytes() const;

    /// Lines not yet in the store.
    JSONArrayPtr _unwritten;
    int _pieces = 0;
    std::size_t _storedBytes = 0;
    /// On the real clock; none yet.
    std::optional<double> _lastWrite;
    bool _flagStored = false;
    bool _writing = false;
    bool _full = false;
    /// Earlier sessions on the device, oldest first.
    std::vector<Kept> _earlier;
};

}  // namespace backend
