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

std::string LogEntry::ToString() const {
    const std::string typeName = _logType == LogType::Log ? "Info" : LogTypeName(_logType);
    return _time + " - [" + std::to_string(_index) + "] - Type: " + typeName + "\n" + _logDescription;
}

}  // namespace devtools
