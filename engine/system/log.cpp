/*
 * Carries each logged line to its outlets: standard error, the log file, listeners on the logging
 * thread, then listeners on the main thread. The other logging calls all lead to `Write`, which
 * works on one `LogState` in an engine slot; without an engine, only standard error is left. A
 * mutex guards the file and the any-thread listeners, while a flag for each thread keeps lines
 * logged by listeners from reaching listeners again.
 */
#include "engine/system/log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/system/data_folder.h"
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

/// A log that cannot be written is no reason to stop. What was set aside on the way to it, or why it cannot be
/// written, is told once through the log itself, which also reaches standard error.
class LogFile {
public:
    // Opens the file on the first line and comes back to `Open` once the count reaches the limit.
    // The size is tested before writing, so the last line may run past it.
    void Append(const LogLine& line) {
        if (_folder.empty() || _broken) return;
        if (!_file || _bytes >= MAX_FILE_BYTES) Open();
        if (!_file) return;
        const std::time_t now = std::chrono::system_clock::to_time_t(Time::Wall());
        // Times are in UTC. The message is cut to 65536 bytes (1048576 / 16), so that one huge
        // line cannot fill the file.
        const std::string text = fmt::format("{:%F %T} {}: {} ({})\n", fmt::gmtime(now), LabelOf(line.level),
                                             std::string_view(line.message).substr(0, MAX_FILE_BYTES / 16), line.trace);
        // A short write on a full disk leaves the rest out.
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t wrote = write(_file.Get(), text.data() + written, text.size() - written);
            if (wrote < 0 && errno == EINTR) continue;
            // Zero also ends the loop, which would otherwise spin without progress.
            if (wrote <= 0) break;
            written += static_cast<std::size_t>(wrote);
        }
        // Counts the whole line even after a short write; the next `Open` takes the true size from
        // the file.
        _bytes += text.size();
    }

    // Empties the list as it hands it over. The warnings made from it pass through `Write` too,
    // and would otherwise find the same notices again without end.
    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

private:
    // Leaves `_file` ready for appending, or sets `_broken`, after which this object never tries
    // again. A full log is closed, renamed over the previous one and replaced by a new file.
    void Open() {
        const std::filesystem::path path = _folder / "towerhaul.log";
        // Collected rather than logged here, since logging would enter `Append` again while the
        // file is half switched.
        const SetAsideReport report = [this](const std::string& notice) { _notices.push_back(notice); };
        _file = {};
        try {
            OpenAtEnd(path, report);
            if (_bytes >= MAX_FILE_BYTES) {
                _file = {};
                const std::filesystem::path previous = _folder / "towerhaul.previous.log";
                if (const std::optional<std::string> why = NotAPlainFile(previous)) SetAside(previous, *why, report);
                if (std::rename(path.c_str(), previous.c_str()) != 0) {
                    throw Error(fmt::format("{} cannot be renamed to {}", path.string(), previous.filename().string()));
                }
                OpenAtEnd(path, report);
            }
        } catch (const std::exception& error) {
            _file = {};
            _broken = true;
            _notices.push_back(fmt::format("Nothing more is written to the log: {}", error.what()));
        }
    }

    void OpenAtEnd(const std::filesystem::path& path, const SetAsideReport& report) {
        _file = OpenKeptFile(path, O_WRONLY | O_APPEND | O_CREAT, report);
        struct stat status {};
        _bytes = fstat(_file.Get(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    }

    std::filesystem::path _folder = Engine::Current().Options().dataDir;
    FileDescriptor _file;
    std::uintmax_t _bytes = 0;
    bool _broken = false;
    std::vector<std::string> _notices;
};

// The mutex is recursive because any-thread listeners run while it is held, and one that logs or
// removes itself locks it again on the same thread. `errorCount` is atomic since it is raised
// outside the lock.
struct LogState {
    std::recursive_mutex mutex;
    LogFile file;
    std::map<Log::ListenerId, std::function<void(const LogLine&)>> anyThreadListeners;
    Log::ListenerId nextId = 1;
    std::atomic<int> errorCount = 0;
    Event<const LogLine&> received;
};

LogState& State() { return Engine::Slot<LogState>(); }

// Separate for each thread, so a listener busy on one does not silence lines logged on another.
thread_local bool t_inListener = false;

template <class Deliver>
void ToListeners(Deliver deliver) {
    t_inListener = true;
    try {
        deliver();
    } catch (...) {
        // Runs with the flag still set, so the failure is written to the file but not sent back to
        // the listener that threw.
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
    // Relies on the order of `LogLevel`: EXCEPTION comes after ERROR and counts too.
    if (level >= LogLevel::ERROR) ++state.errorCount;
    std::vector<std::string> notices;
    {
        const std::scoped_lock lock(state.mutex);
        state.file.Append(line);
        notices = state.file.TakeNotices();
        if (!t_inListener) {
            // A copy, since a listener may remove itself.
            for (const auto& entry : std::map(state.anyThreadListeners)) ToListeners([&] { entry.second(line); });
        }
    }
    // Once the lock is free, and after the line that brought them about.
    for (const std::string& notice : notices) Warning(notice);
    if (t_inListener) return;
    if (Engine::OnMainThread()) {
        ToMainThreadListeners(line);
    } else {
        // Captures the line by value, because the local one is gone by the time the main thread
        // runs this.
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

// Waits for the mutex that `Write` holds while listeners run, so another thread's call to this
// listener has ended before it returns.
void Log::RemoveAnyThreadListener(ListenerId id) {
    const std::scoped_lock lock(State().mutex);
    State().anyThreadListeners.erase(id);
}

int Log::ErrorCount() { return State().errorCount; }

void LogCurrentException(std::string_view context) { Log::Exception(std::current_exception(), context); }

}  // namespace engine
