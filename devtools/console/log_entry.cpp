/*
 * Gives severities their names and colours, and writes an entry as text for sharing. The names
 * also link display records and filter buttons back to a severity, so both directions go through
 * LogTypeName.
 */
#include "devtools/console/log_entry.h"

namespace devtools {

void Describe(EnumType<LogType>& type) {
    type.Name("Tarvex.InGame.Editor.LogType")
        .Value("Error", LogType::Error)
        .Value("Assert", LogType::Assert)
        .Value("Warning", LogType::Warning)
        .Value("Log", LogType::Log)
        .Value("Exception", LogType::Exception);
}

std::string LogTypeName(LogType type) { return EnumName(type); }

std::optional<LogType> LogTypeOf(std::string_view name) {
    for (const LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
        if (LogTypeName(type) == name) return type;
    }
    return std::nullopt;
}

Color LogTypeColor(LogType type) {
    switch (type) {
        case LogType::Warning: return Color::FromBytes(255, 199, 0);
        case LogType::Log: return Color::FromBytes(235, 235, 235);
        // Also catches a number outside the five, so it looks like an error.
        default: return Color::FromBytes(255, 1, 62);
    }
}

std::string LogEntry::ToString() const {
    // Only this text says "Info"; elsewhere the name stays "Log", which the filters compare.
    const std::string typeName = _logType == LogType::Log ? "Info" : LogTypeName(_logType);
    return _time + " - [" + std::to_string(_index) + "] - Type: " + typeName + "\n" + _logDescription;
}

}  // namespace devtools
