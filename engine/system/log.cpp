#include "engine/system/log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "engine/engine.h"
#include "engine/system/error.h"

namespace engine {

namespace {

/// The log and the one before it take at most twice this.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

std::string_view LabelOf(LogLevel level) {
    return level == LogLevel::INFO ? "info" : level == LogLevel::WARNING ? "warning" : "error";
}

void PrintToStandardError(const LogLine& line) {
    std::fputs(fmt::format("{}: {}\n", LabelOf(line.level), line.message).c_str(), stderr);
}

/// A log that cannot be written is no reason to stop, and there is nowhere left to report it.
class LogFile {
public:
    void Append(const LogLine& line) {
        if (_folder.empty()) return;
        if (!_file.is_open() || _bytes >= MAX_FILE_BYTES) Open();
        const std::time_t now = std::chrono::system_clock::to_time_t(Time::Wall());
        const std::string text = fmt::format("{:%F %T} {}: {} ({})\n", fmt::gmtime(now), LabelOf(line.level),
                                             std::string_view(line.message).substr(0, MAX_FILE_BYTES / 16), line.trace);
        _file << text << std::flush;
        _file.clear();
        _bytes += text.size();
    }

private:
    void Open() {
        const std::filesystem::path path = _folder / "towerhaul.log";
        _file.close();
        std::error_code error;
        _bytes = std::filesystem::file_size(path, error);
        if (error) _bytes = 0;
        if (_bytes >= MAX_FILE_BYTES) {
            std::filesystem::rename(path, _folder / "towerhaul.previous.log", error);
            _bytes = 0;
        }
        _file.open(path, std::ios::app);
    }

    std::filesystem::path _folder = Engine::Current().Options().dataDir;
    std::ofstream _file;
    std::uintmax_t _bytes = 0;
};

struct LogState {
    std::recursive_mutex mutex;
    LogFile file;
    std::map<Log::ListenerId, std::function<void(const LogLine&)>> anyThreadListeners;
    Log::ListenerId nextId = 1;
    std::atomic<int> errorCount = 0;
    Event<const LogLine&> received;
};

LogState& State() { return Engine::Slot<LogState>(); }

thread_local bool t_inListener = false;

template <class Deliver>
void ToListeners(Deliver deliver) {
    t_inListener = true;
    try {
        deliver();
    } catch (...) {
        LogCurrentException("Log listener");
    }
    t_inListener = false;
}

void ToMainThreadListeners(const LogLine& line) {
    ToListeners([&] { State().received.InvokeGuarded("Log listener", line); });
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, Where where) {
    const std::string_view file = where.file_name();
    const LogLine line{level, std::string(message),
                       fmt::format("{}:{}", file.substr(file.find_last_of('/') + 1), where.line())};
    if (level != LogLevel::INFO && (!Engine::Exists() || Engine::Current().Options().logToStandardError)) {
        PrintToStandardError(line);
    }
    if (!Engine::Exists()) return;

    LogState& state = State();
    if (level >= LogLevel::ERROR) ++state.errorCount;
    {
        const std::scoped_lock lock(state.mutex);
        state.file.Append(line);
        if (t_inListener) return;
        // A copy, since a listener may remove itself.
        for (const auto& entry : std::map(state.anyThreadListeners)) ToListeners([&] { entry.second(line); });
    }
    if (Engine::OnMainThread()) {
        ToMainThreadListeners(line);
    } else {
        Engine::Current().Post([line] { ToMainThreadListeners(line); });
    }
}

void Log::Info(std::string_view message, Where where) { Write(LogLevel::INFO, message, where); }
void Log::Warning(std::string_view message, Where where) { Write(LogLevel::WARNING, message, where); }
void Log::Error(std::string_view message, Where where) { Write(LogLevel::ERROR, message, where); }

void Log::Exception(const std::exception_ptr& error, std::string_view context, Where where) {
    Write(LogLevel::EXCEPTION, fmt::format("{}{}{}", context, context.empty() ? "" : ": ", MessageOf(error)), where);
}

Event<const LogLine&>& Log::Received() { return State().received; }

Log::ListenerId Log::AddAnyThreadListener(std::function<void(const LogLine&)> listener) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    state.anyThreadListeners.emplace(state.nextId, std::move(listener));
    return state.nextId++;
}

void Log::RemoveAnyThreadListener(ListenerId id) {
    const std::scoped_lock lock(State().mutex);
    State().anyThreadListeners.erase(id);
}

int Log::ErrorCount() { return State().errorCount; }

void LogCurrentException(std::string_view context) { Log::Exception(std::current_exception(), context); }

}  // namespace engine
