#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/log_entry.h"

namespace devtools {

/// A captured entry and how it is shown: one pair of the list.
class LogPair {
public:
    LogPair(std::shared_ptr<LogEntry> entry, std::shared_ptr<LogTemplateContainer> container)
        : _logEntry(std::move(entry)), _logTemplateContainer(std::move(container)) {}

    const std::shared_ptr<LogEntry>& GetLogEntry() const { return _logEntry; }
    void SetLogEntry(std::shared_ptr<LogEntry> entry) { _logEntry = std::move(entry); }
    const std::shared_ptr<LogTemplateContainer>& GetLogTemplateContainer() const { return _logTemplateContainer; }
    void SetLogTemplateContainer(std::shared_ptr<LogTemplateContainer> container) {
        _logTemplateContainer = std::move(container);
    }

private:
    std::shared_ptr<LogEntry> _logEntry;
    std::shared_ptr<LogTemplateContainer> _logTemplateContainer;
};

/// The console's entries with their display records, in the order captured: pair k holds the entry of index k. Log
/// sharing reads its text.
class LogList {
public:
    static constexpr const char* SEPARATOR = "-------------------------------------\n";

    void AddLog(std::shared_ptr<LogEntry> entry, std::shared_ptr<LogTemplateContainer> container) {
        _logList.emplace_back(std::move(entry), std::move(container));
    }
    /// Pairs up the entries with as many of the records.
    void AddLog(const std::vector<std::shared_ptr<LogEntry>>& entries,
                const std::vector<std::shared_ptr<LogTemplateContainer>>& containers);
    const std::vector<LogPair>& GetLogList() const { return _logList; }
    /// Throws `RangeError` for a pair that is not there.
    const LogPair& GetLogList(int index) const;
    void Clear() { _logList.clear(); }
    int Count() const { return static_cast<int>(_logList.size()); }
    bool Contains(const LogEntry& entry) const;
    bool Contains(const LogTemplateContainer& container) const;

    /// Each entry's text, a blank line and the separator.
    std::string ToString() const;
    std::string ToStringOneLog(int index) const { return GetLogList(index).GetLogEntry()->ToString(); }

private:
    std::vector<LogPair> _logList;
};

}  // namespace devtools
