#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/layer.h"
#include "engine/async/task.h"

namespace devtools {

class LogSystem;

/// Sends the console's log to a Slack channel or member: a header message opens a thread, and the log follows in it,
/// as an uploaded file or as text messages. The share dialog supplies the destination and shows the result.
class LogSharing {
public:
    static constexpr std::size_t SINGLE_MESSAGE_LIMIT = 40'000;
    static constexpr std::size_t PIECE_LENGTH = 39'500;

    /// Both return at once; the share goes on by itself.
    static void ShareLogsWithFile(const Ref<LogSystem>& console);
    static void ShareLogsWithText(const Ref<LogSystem>& console);

    /// Cuts a text into pieces of 39,500 UTF-16 code units, the last one holding the rest. A character is never cut
    /// in two, so a piece may end one unit short.
    static std::vector<std::string> ListSeparation(const std::string& logs);
    /// Its length in UTF-16 code units, as Slack counts it.
    static std::size_t Utf16Length(const std::string& text);

    /// What one share knows; each share has its own.
    struct Share;

private:
    static Task<> Run(Ref<LogSystem> console, bool asFile);
    static Task<> FileFlow(Ref<LogSystem> console, std::shared_ptr<Share> share);
    static Task<> TextFlow(Ref<LogSystem> console, std::shared_ptr<Share> share);
};

}  // namespace devtools
