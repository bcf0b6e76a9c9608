#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/layer.h"
#include "engine/math/color.h"
#include "engine/types/value_type.h"

namespace devtools {

/// Severities, numbered as the engine's log stream reports them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
void Describe(EnumType<LogType>& type);
/// "Error", "Warning"...; a number outside the five prints as itself.
std::string LogTypeName(LogType type);
/// The severity that a name stands for; none for a name that is none of the five.
std::optional<LogType> LogTypeOf(std::string_view name);
/// The colour that marks a severity in the console. Errors, asserts and exceptions share one.
Color LogTypeColor(LogType type);

/// One captured line of the log.
class LogEntry {
public:
    LogEntry(LogType type, std::string description, std::string time)
        : _logType(type),
          _logDescription(description),
          _logShortDescription(std::move(description)),
          _time(std::move(time)) {}
    LogEntry(LogType type, std::string description, std::string shortDescription, int index, std::string time)
        : _logType(type),
          _logDescription(std::move(description)),
          _logShortDescription(std::move(shortDescription)),
          _index(index),
          _time(std::move(time)) {}

    LogType GetLogType() const { return _logType; }
    void SetLogType(LogType type) { _logType = type; }
    const std::string& GetLogDescription() const { return _logDescription; }
    void SetLogDescription(std::string text) { _logDescription = std::move(text); }
    const std::string& GetLogShortDescription() const { return _logShortDescription; }
    void SetLogShortDescription(std::string text) { _logShortDescription = std::move(text); }
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const std::string& GetTime() const { return _time; }
    void SetTime(std::string time) { _time = std::move(time); }

    /// "[time] - [3] - Type: Info\n" and the full text.
    std::string ToString() const;

private:
    LogType _logType;
    std::string _logDescription;
    std::string _logShortDescription;
    int _index = 0;
    /// "[" + when it was captured + "]"
    std::string _time;
};

/// How one entry is shown in the list.
struct LogTemplateContainer {
    std::string logType;
    std::string shortDescription;
    std::string longDescription;
    int id = 0;
    /// Shown rows alternate, the first highlighted.
    bool isBackgroundActive = false;
};

}  // namespace devtools
