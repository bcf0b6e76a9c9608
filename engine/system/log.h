#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR, EXCEPTION };

struct LogLine {
    LogLevel level = LogLevel::INFO;
    std::string message;
    std::string trace;  ///< "file.cpp:12"
};

/// Warnings and errors go to standard error, and everything to towerhaul.log in the data folder. Any thread may log.
class Log {
public:
    using Where = std::source_location;
    using ListenerId = int;

    static void Write(LogLevel level, std::string_view message, Where where = Where::current());
    static void Info(std::string_view message, Where where = Where::current());
    static void Warning(std::string_view message, Where where = Where::current());
    static void Error(std::string_view message, Where where = Where::current());
    /// Logs "context: message".
    static void Exception(const std::exception_ptr& error, std::string_view context = {},
                          Where where = Where::current());

    /// Hears every line on the main thread: at once if it was logged there, otherwise early in the next frame.
    /// No listener of either kind hears a line that a listener logs.
    static Event<const LogLine&>& Received();

    /// Hears every line on the thread that logs it. Once removed, a listener is no longer running anywhere.
    static ListenerId AddAnyThreadListener(std::function<void(const LogLine&)> listener);
    static void RemoveAnyThreadListener(ListenerId id);

    /// Errors and exceptions logged in this run.
    static int ErrorCount();
};

}  // namespace engine
