/*
 * Keeps entries paired with their display records, and joins their texts for sharing.
 */
#include "devtools/console/log_list.h"

namespace devtools {

void LogList::AddLog(const std::vector<std::shared_ptr<LogEntry>>& entries,
                     const std::vector<std::shared_ptr<LogTemplateContainer>>& containers) {
    // Checked before the first pair is added, so a refused call leaves the list unchanged. Surplus
    // records are ignored.
    if (containers.size() < entries.size()) throw ArgumentError("Fewer display records than entries");
    for (std::size_t i = 0; i < entries.size(); ++i) AddLog(entries[i], containers[i]);
}

const LogPair& LogList::GetLogList(int index) const {
    // The negative test must precede the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= Count()) throw RangeError("No log at " + std::to_string(index));
    return _logList[static_cast<std::size_t>(index)];
}

bool LogList::Contains(const LogEntry& entry) const {
    for (const LogPair& log : _logList) {
        // Compares addresses: an equal copy of an entry does not count as contained.
        if (log.GetLogEntry().get() == &entry) return true;
    }
    return false;
}

bool LogList::Contains(const LogTemplateContainer& container) const {
    for (const LogPair& log : _logList) {
        if (log.GetLogTemplateContainer().get() == &container) return true;
    }
    return false;
}

std::string LogList::ToString() const {
    std::string text;
    for (const LogPair& log : _logList) text += log.GetLogEntry()->ToString() + "\n\n" + SEPARATOR;
    return text;
}

}  // namespace devtools
