/*
 * Sends the console's logs to a Slack thread, as an uploaded file or as a series of messages. Both
 * entry points go through Run, which gives the share its own state and catches what the flow
 * throws. Start locks the dialog and settles token and destination; then a header message opens
 * the thread, and its timestamp ties what follows to it. Problem turns each bad reply into a text
 * for the popup. A share ends in Fail or Succeed, except when the custom name is left empty.
 */
#include "devtools/sharing/log_sharing.h"

#include <fmt/format.h>

#include "core/services/application_controller.h"
#include "core/toolkit/text.h"
#include "devtools/console/log_system.h"
#include "devtools/sharing/dropdown_handler.h"
#include "devtools/sharing/slack_client.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace devtools {

namespace {

constexpr const char* SEPARATOR = LogList::SEPARATOR;
// Serves both as the default when the list gives no destination and as the single fall-back for a
// channel that Slack does not know.
constexpr const char* BACKUP_CHANNEL = DropdownHandler::SHARE_LOGS_CHANNEL;

// The parts of one moment, shared by the two date formats below. The minute and second hold
// chrono's counts as they come, because the braced return in Split allows no narrowing.
struct Clock {
    int year;
    unsigned month;
    unsigned day;
    int hour;
    long long minute;
    long long second;
};

// Floors to whole days first, so that the remainder is the time of day. No time zone is applied:
// the parts are in whatever zone the given time is in.
Clock Split(WallTime now) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    return {static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
            clock.minutes().count(),           clock.seconds().count()};
}

// Midnight and noon both read 12. Hour 0 gives 12 with AM, 12 gives 12 with PM, and 14 gives 2
// with PM.
int TwelveHour(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }
const char* Designator(int hour) { return hour < 12 ? "AM" : "PM"; }

/// "3/3/2025 2:05:09 PM"
std::string GeneralDate(WallTime now) {
    const Clock clock = Split(now);
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", clock.month, clock.day, clock.year, TwelveHour(clock.hour),
                       clock.minute, clock.second, Designator(clock.hour));
}

/// "logs_1.4.0(27)_tower_2025_3_3 02:05:09 PM"; without an application, "logs_2025_3_3 02:05:09 PM".
std::string FileName(WallTime now) {
    std::string name = "logs";
    if (const auto application = core::ApplicationController::GetSelectedApplication()) {
        name += "_" + application->VersionNumber + "(" + std::to_string(application->BuildNumber) + ")_" +
                application->Slug;
    }
    const Clock clock = Split(now);
    return name + fmt::format("_{}_{}_{} {:02}:{:02}:{:02} {}", clock.year, clock.month, clock.day,
                              TwelveHour(clock.hour), clock.minute, clock.second, Designator(clock.hour));
}

constexpr const char* NO_RESPONSE = "No response from request";

std::string StatusText(const HttpResponse& response) {
    return "status code: " + SlackClient::StatusName(response.status) +
           ", reason phrase: " + SlackClient::ReasonPhrase(response);
}

/// Slack's error and the status of a reply that Slack refused. `glue` stands between the two.
std::string Refusal(const HttpResponse& reply, const SlackClient::Reply& read, const char* glue = " ") {
    return read.error + glue + StatusText(reply);
}

/// How `Problem` judges a reply.
struct Judged {
    /// False: a refusal counts as taken, for the caller to judge by Slack's error.
    bool refusal = true;
    /// Between Slack's error and the status of a refusal.
    const char* glue = " ";
    /// The problem when no reply came.
    const char* noReply = NO_RESPONSE;
};

/// Why a reply went wrong, as the result popup says it, or nothing when it did not. The body is read only when it is
/// judged or `read` asks for it.
std::optional<std::string> Problem(const std::optional<SlackClient::Answer>& reply, const Judged& judged = {},
                                   SlackClient::Reply* read = nullptr) {
    // The order matters: without a reply there is no status to look at, and the body of an HTTP
    // error is not parsed, as it need not be JSON.
    if (!reply) return judged.noReply;
    if (reply->IsHttpError()) return StatusText(*reply);
    // When refusals are waived and the caller does not want the body, a good status is enough. The
    // member lookup of FileFlow takes this way out.
    if (!judged.refusal && !read) return std::nullopt;
    const SlackClient::Reply got = reply->Read();
    // Filled before the refusal is judged, so the caller has Slack's error in both cases. Without
    // a reply, or on an HTTP error, `read` is left untouched.
    if (read) *read = got;
    if (judged.refusal && !got.ok) return Refusal(*reply, got, judged.glue);
    return std::nullopt;
}

// Either button may be absent from the template. In this code only an empty custom name unlocks
// them again.
void SetButtons(const LogSystem& console, bool interactable) {
    if (console.templatesRefs.yesButton) console.templatesRefs.yesButton->SetInteractable(interactable);
    if (console.templatesRefs.noButton) console.templatesRefs.noButton->SetInteractable(interactable);
}

}  // namespace

/// What one share knows. Each share has its own.
struct LogSharing::Share {
    // Starts as the chosen option or the typed name. A member's id or the shared channel may
    // replace it on the way.
    std::string channel;
    // Lets the log name the channel that was not found once a fall-back has replaced `channel`.
    std::string previousChannel;
    std::string as_user = "true";
    std::string token;
    std::string error;
    // Only a label for the popup: "app_" and the slug, without the "#" of the list's option. It
    // stays empty until a flow sets it, and also when no application is selected.
    std::string appChannel;
    // The timestamp Slack gave to the header message. Sending it along makes a later message or
    // file part of that thread.
    std::string thread_ts;
    // Kept apart because the member lookup overwrites `channel` with an id that would tell a
    // tester nothing.
    std::string typedName;
    // Taken once in Start, so the date in the texts and the one in the file name agree however
    // long the replies take.
    WallTime now;
    // Set at each exit that has reported its outcome or needs no report. Run reads it so that a
    // late exception does not start a second popup.
    bool ended = false;

    /// The token never leaves in a popup, a log line or a shared text.
    std::string Scrubbed(std::string text) const {
        // A share without a token also fails through here, and then there is nothing to search
        // for.
        return token.empty() ? text : core::ReplaceAll(text, token, "[bot token]");
    }
    void Info(const LogSystem& console, const std::string& line) const {
        Log::Info(Scrubbed(console.debugLogID + line));
    }
    // The caller must set `error` first, as that is the text the popup gets.
    void Fail(LogSystem& console, const std::string& app, const std::string& destination) {
        ended = true;
        console.StartRoutine(console.WaitPopupRoutine(false, app, destination, Scrubbed(error)));
    }
    /// Fails on `problem`, after logging `line` when there is one.
    void FailOn(LogSystem& console, std::string problem, const std::optional<std::string>& line, const std::string& app,
                const std::string& destination) {
        error = std::move(problem);
        if (line) Info(console, *line);
        Fail(console, app, destination);
    }
    /// Judges a reply of the join that follows "not_in_channel", or of the upload retried after it: both fail alike,
    /// but for what a refusal says. True when the share has ended.
    bool JoinStepFailed(LogSystem& console, const std::optional<SlackClient::Answer>& reply,
                        const std::string& refusal) {
        const std::optional<std::string> problem = Problem(reply);
        if (!problem) return false;
        if (!reply) {
            FailOn(console, *problem, "No response from request when joining channel: " + channel, appChannel, channel);
        } else if (reply->IsHttpError()) {
            // The prefix keeps the first cause in view, since the status alone would not say why a
            // join was tried at all.
            const std::string marked = "not_in_channel " + *problem;
            FailOn(console, marked, "Error when sending request when joining channel: " + channel + ": " + marked,
                   appChannel, channel);
        } else {
            // Only a refusal by Slack gets here, and `problem` then already begins with Slack's
            // own error.
            FailOn(console, *problem, refusal + channel + ": " + *problem, appChannel, channel);
        }
        return true;
    }
    void Succeed(LogSystem& console, const std::string& app, const std::string& destination) {
        ended = true;
        console.StartRoutine(console.WaitPopupRoutine(true, app, destination, {}));
    }
};

namespace {

// `kind` and `record` are filled only when a single record is shared. Both flows test `record` for
// emptiness to tell that case from a share of the whole list.
struct Texts {
    std::string appLine;
    std::string header;
    std::string kind;
    std::string record;
    std::string device;
    std::string date;
};

Texts MakeTexts(const LogSystem& console, WallTime now) {
    Texts texts;
    const auto application = core::ApplicationController::GetSelectedApplication();
    if (application) {
        texts.appLine = "*App:* " + application->Name + " | *Version:* " + application->VersionNumber + " | *Build:* " +
                        std::to_string(application->BuildNumber) + "\n";
    }
    texts.device = Device::Name();
    texts.date = GeneralDate(now);
    // The detail view counts only while its id is in the list. With 5 records an id of 4 shares
    // that record, but an id of 5 shares them all.
    const bool single =
        console._isLogDetail && console._logDetailId >= 0 && console._logDetailId < console.logsList.Count();
    if (single) {
        const LogPair& shown = console.logsList.GetLogList(console._logDetailId);
        texts.kind = LogTypeName(shown.GetLogEntry()->GetLogType());
        texts.record = shown.GetLogEntry()->ToString();
        texts.header = texts.appLine + "*Log Type:* " + texts.kind + " | *From:* " + texts.device;
    } else {
        texts.header =
            texts.appLine + "*Logs Count:* " + std::to_string(console.logsList.Count()) + " | *From:* " + texts.device;
    }
    return texts;
}

std::string DeviceLine() {
    return "*Device:* " + Device::Model() + " | *DeviceType:* " + std::string(Device::TypeName()) +
           " | *DeviceName:* " + Device::Name() + "\n";
}

// Ends with a closing bracket whose opening one the callers write just before it.
std::string Counts(const LogSystem& console) {
    return "Info: " + std::to_string(console._logsInfo.size()) + " | " +
           "Warning: " + std::to_string(console._logsWarning.size()) + " | " +
           "Error/Assert/Exception: " + std::to_string(console._logsError.size()) + ")";
}

/// The start of both flows. False when the share ends here.
bool Start(LogSystem& console, LogSharing::Share& share) {
    // Locked before anything else, so a second press cannot start another share while this one is
    // being set up.
    SetButtons(console, false);
    const Ref<DropdownHandler> dialog = DropdownHandler::GetInstance();
    if (dialog) {
        share.channel = dialog->result;
    } else {
        Log::Info(console.debugLogID + "Exception when getting channel from dropdown. No destination list exists");
    }
    // A missing list and an empty choice both end at the shared channel, so the flows can rely on
    // a destination that is not empty.
    if (share.channel.empty()) share.channel = BACKUP_CHANNEL;
    share.token = Settings::Current().slack.botToken;
    share.now = Time::Wall();
    // The flag lives on the console and outlasts a share. Left set by an earlier share to a named
    // user, it would make this one look up a channel as a person.
    console.custom = false;

    // Both settings are checked before anything is reported, so one popup can name them together,
    // as in "slack.apiUrl and slack.botToken".
    std::string missing;
    if (Settings::Current().slack.apiUrl.empty()) missing = "slack.apiUrl";
    // A token with a line break or a blank in it could end the form's part early: it counts as none.
    if (!Http::IsBearerToken(share.token)) {
        // An absent token and a malformed one read differently in the message, and neither case
        // prints the value.
        const std::string token = share.token.empty() ? "slack.botToken" : "well-formed slack.botToken";
        missing += missing.empty() ? token : " and " + token;
    }
    if (!missing.empty()) {
        share.error = "Sharing to Slack is not set up: the settings file has no " + missing;
        Log::Info(console.debugLogID + share.error);
        share.Fail(console, share.appChannel, share.channel);
        return false;
    }

    // This option is no destination in itself: the name typed in the text field takes its place.
    if (share.channel == DropdownHandler::CUSTOM_USER) {
        share.channel = console.templatesRefs.customShare ? console.templatesRefs.customShare->GetText() : "";
        // An empty name is not reported as a failure. The buttons are unlocked for another try,
        // and the share ends without a popup.
        if (share.channel.empty()) {
            SetButtons(console, true);
            share.ended = true;
            return false;
        }
        share.previousChannel = share.channel;
        share.typedName = share.channel;
        console.custom = true;
    }
    return true;
}

// Swaps the confirmation popup for the routine that accompanies a running share. Both flows call
// it only after the member lookup.
void HideConfirmation(LogSystem& console) {
    if (console.templatesRefs.validationPopupRequest) console.templatesRefs.validationPopupRequest->SetActive(false);
    console.StartRoutine(console.WaitSharingRoutine());
}

/// The header message that opens the thread, to the share's destination.
Task<std::optional<SlackClient::Answer>> PostHeader(const LogSharing::Share& share, const std::string& header) {
    // The empty last argument is the thread's timestamp: without one the message starts a thread
    // of its own.
    return SlackClient::SendCurlSlackRequest(share.as_user, share.Scrubbed(header), share.channel, share.token, "");
}

/// Whether a refused header goes once more, to the shared channel: only for a channel that Slack does not know, never
/// for a named user or from the shared channel itself. The share then points there.
bool FallsBack(LogSharing::Share& share, const SlackClient::Reply& header, bool named) {
    if (named || share.channel == BACKUP_CHANNEL || header.error != "channel_not_found") {
        return false;
    }
    share.previousChannel = share.channel;
    // From now on the channel equals the shared one, so a further call would return false and the
    // fall-back cannot repeat.
    share.channel = BACKUP_CHANNEL;
    return true;
}

}  // namespace

void LogSharing::ShareLogsWithFile(const Ref<LogSystem>& console) {
    // The task is not awaited, so the caller learns nothing of the outcome. It shows only in the
    // popup and the log.
    if (console) (void)Run(console, true);
}

void LogSharing::ShareLogsWithText(const Ref<LogSystem>& console) {
    if (console) (void)Run(console, false);
}

// Takes the console by value because the coroutine's frame then holds its own copy. A reference to
// the caller's argument could dangle after the first suspension.
Task<> LogSharing::Run(Ref<LogSystem> console, bool asFile) {
    // Shared with the flow, so that the error path below can still read the channel and the token
    // once the flow's frame is gone.
    auto share = std::make_shared<Share>();
    std::string fault;
    try {
        // GCC 12 runs both arms of a conditional inside a co_await, so each arm awaits on its own.
        if (asFile) {
            co_await FileFlow(console, share);
        } else {
            co_await TextFlow(console, share);
        }
    } catch (const std::exception& error) {
        fault = error.what();
    }
    // Whatever went wrong, such as a reply that is no JSON, the dialog must not stay locked.
    if (!fault.empty() && !share->ended && console) {
        // A share that has ended already has its popup, so only an unfinished one is failed here.
        // The console is tested again because suspensions lie between this point and the test in
        // the entry points.
        share->error = fault;
        Log::Error(share->Scrubbed(console->debugLogID + "Unexpected error: " + fault));
        share->Fail(*console, share->appChannel, share->channel);
    }
}

// Counts UTF-16 units without converting the text. Each character counts once at its lead byte,
// and twice from 0xF0 on, because a four-byte character takes a surrogate pair. An "a", an "é" and
// one four-byte emoji are 7 bytes but 4 units.
std::size_t LogSharing::Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Cuts the text into pieces of at most PIECE_LENGTH UTF-16 units and never inside a character of
// valid UTF-8. Joined in order, the pieces give the text back. If the limit were 4, "abc", a
// four-byte emoji and "d" would give "abc" and then the emoji with "d", since 3 + 2 exceeds 4.
std::vector<std::string> LogSharing::ListSeparation(const std::string& logs) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    std::size_t units = 0;
    for (std::size_t i = 0; i < logs.size();) {
        const auto byte = static_cast<unsigned char>(logs[i]);
        // The lead byte tells how many bytes the character has. A stray continuation byte counts
        // as one, so the loop moves forward on malformed text too.
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        const std::size_t weight = byte >= 0xF0 ? 2 : 1;
        // Tested before the character is added, so the cut falls in front of it and the character
        // opens the next piece.
        if (units + weight > PIECE_LENGTH) {
            pieces.push_back(logs.substr(start, i - start));
            start = i;
            units = 0;
        }
        units += weight;
        // Clamped for a text that breaks off inside a character: with a length of 4 and 2 bytes
        // left, the index stops exactly at the end.
        i += std::min(length, logs.size() - i);
    }
    // What follows the last cut. An empty text gives no piece at all.
    if (start < logs.size()) pieces.push_back(logs.substr(start));
    return pieces;
}

// Goes through member lookup, header, single record, channel id and upload in that order, as each
// step needs the destination or the timestamp from an earlier one. Each failing step reports
// through the share and returns, so nothing later is sent.
Task<> LogSharing::FileFlow(Ref<LogSystem> console, std::shared_ptr<Share> share) {
    if (!Start(*console, *share)) co_return;
    // Copied at once, because another Start may reset the console's flag while this share is
    // suspended.
    const bool named = console->custom;
    const std::string name = share->typedName;
    // Stays valid across the suspensions, since the coroutine's own `share` keeps the object
    // alive.
    Share& s = *share;

    // A named user: find the member's id.
    if (named) {
        const std::optional<SlackClient::Answer> members = co_await SlackClient::GetSlackMember(s.token);
        // A refusal by Slack passes this test. The lookup below gets the same answer and supplies
        // the error text when it finds no id.
        if (const auto problem = Problem(members, {.refusal = false, .noReply = "No response from users list"})) {
            if (!members) Log::Error(console->debugLogID + *problem);
            s.FailOn(*console, *problem,
                     members ? std::optional("Error when sending request to slack user: " + name + ": " + *problem)
                             : std::nullopt,
                     name, name);
            co_return;
        }
        std::string lookUpError;
        const std::string id = SlackClient::FindUserID(name, *members, lookUpError);
        if (id == "-1") {
            s.FailOn(*console, lookUpError, "No user found in slack: " + name + ": " + lookUpError, name, name);
            co_return;
        }
        s.channel = id;
    }

    // The destination is settled.
    HideConfirmation(*console);
    // No suspension falls between here and the end of the file's text, so the count in the header
    // and the list in the file are taken in one go.
    const Texts texts = MakeTexts(*console, s.now);
    if (const auto application = core::ApplicationController::GetSelectedApplication()) {
        s.appChannel = "app_" + application->Slug;
    }
    const bool single = !texts.record.empty();
    // Slack shows text between triple backticks as a preformatted block. The text is built in
    // either case but posted only when a single record is shown.
    const std::string singleLogInfo =
        "*Date:* " + texts.date + "\n" + DeviceLine() + SEPARATOR + "```" + texts.record + "```";
    std::string allLogsInfo;
    // The facts of the header are repeated without asterisks, which mark bold in a Slack message
    // but would be plain characters in a file.
    if (const auto application = core::ApplicationController::GetSelectedApplication()) {
        allLogsInfo = "App: " + application->Name + " | Version: " + application->VersionNumber +
                      " | Build: " + std::to_string(application->BuildNumber) + "\n";
    }
    allLogsInfo += "Logs Count: " + std::to_string(console->logsList.Count()) + " | From: " + texts.device + "\n(";
    allLogsInfo += Counts(*console) + "\n";
    allLogsInfo += "Date: " + texts.date + "\n";
    allLogsInfo += "Device: " + Device::Model() + "\nDeviceType: " + std::string(Device::TypeName()) +
                   "\nDeviceName: " + Device::Name() + "\n";
    // The file carries the whole list even when a single record is shown. That record goes into
    // the thread as a message of its own.
    allLogsInfo += std::string(SEPARATOR) + SEPARATOR + console->logsList.ToString();
    const std::string fileName = FileName(s.now);

    // The header message, with one fall-back to the shared channel.
    std::optional<SlackClient::Answer> header = co_await PostHeader(s, texts.header);
    SlackClient::Reply read;
    // Refusals are waived here because a channel that was not found still has a way out below.
    if (const auto problem = Problem(header, {.refusal = false}, &read)) {
        s.FailOn(*console, *problem,
                 (header ? "Error when sending request to slack channel: "
                         : "No response from request when sending message to slack channel: ") +
                     s.channel + ": " + *problem,
                 s.appChannel, s.channel);
        co_return;
    }
    if (read.ok) {
        s.thread_ts = read.ts;
    } else if (FallsBack(s, read, named)) {
        const std::string lost =
            "Error when sending message to slack channel: " + s.previousChannel + ": channel_not_found.\n";
        header = co_await PostHeader(s, texts.header);
        // There is no third attempt, so a refusal now counts as a problem like the others.
        if (const auto problem = Problem(header, {}, &read)) {
            s.error = *problem;
            if (!header) {
                s.Info(*console,
                       "No response from request when sending message to slack channel: #share-logs: " + s.error);
            } else if (header->IsHttpError()) {
                s.Info(*console, lost + "Failed to backup on #share-logs channel: " + s.error);
                // Added after the log line was written, so it reaches only the popup. The log line
                // already names the cause through `lost`.
                s.error += " channel_not_found";
            } else {
                Log::Warning(
                    s.Scrubbed(console->debugLogID + lost + "Failed to backup on #share-logs channel: " + s.error));
            }
            s.Fail(*console, s.appChannel, s.channel);
            co_return;
        }
        // The thread now lives in the shared channel, so the timestamp must come from this second
        // header.
        s.thread_ts = read.ts;
        s.error.clear();
        Log::Warning(console->debugLogID + lost +
                     "Successfully sent on the Slack backup channel! Check on #share-logs");
    } else {
        const std::string refusal = Refusal(*header, read);
        s.FailOn(*console, refusal, "Error when sending request to slack channel: " + s.channel + ": " + refusal,
                 s.appChannel, s.channel);
        co_return;
    }

    // The one record that is shown, as a message of the thread.
    const std::string shownDestination = named ? name : s.channel;
    if (single) {
        const std::optional<SlackClient::Answer> record = co_await SlackClient::SendCurlSlackRequest(
            s.as_user, s.Scrubbed(singleLogInfo), s.channel, s.token, s.thread_ts);
        if (const auto problem = Problem(record, {.noReply = "No response from request when sending log detail"})) {
            s.FailOn(*console, *problem,
                     record ? "Error when sending request to slack channel: " + shownDestination + ": " + *problem
                            : "No response from request when sending message to slack channel: " + shownDestination +
                                  " to share a log detail. Error: " + *problem,
                     s.appChannel, shownDestination);
            co_return;
        }
    }

    // Where the file goes: the user's id, or the channel's.
    std::string destinationId = s.channel;
    // For a named user the destination is already an id and needs no lookup.
    if (!named) {
        const std::optional<SlackClient::Answer> channels = co_await SlackClient::GetSlackChannels(s.token);
        // Here Slack's error runs into the status without a blank.
        if (const auto problem = Problem(channels, {.glue = ""})) {
            s.FailOn(*console, *problem,
                     channels ? "Error when when getting channel id: " + s.channel + ": " + *problem
                              : "No response from request when getting channel id: " + s.channel,
                     s.appChannel, s.channel);
            co_return;
        }
        std::string lookUpError;
        // Drops the leading "#", so "#share-logs" is looked up as "share-logs". The list's channel
        // options begin with that sign, and so does the fall-back.
        destinationId = SlackClient::FindChannelID(s.channel.substr(1), *channels, lookUpError);
        if (destinationId == "-1") {
            s.FailOn(*console, lookUpError, std::nullopt, s.appChannel, s.channel);
            co_return;
        }
    }

    // The upload, with one join and retry when the bot is not in the channel.
    const std::string content = s.Scrubbed(allLogsInfo);
    std::optional<SlackClient::Answer> upload =
        co_await SlackClient::SendFileToSlack(content, destinationId, s.token, fileName, s.thread_ts);
    SlackClient::Reply uploaded;
    if (const auto problem = Problem(upload, {.refusal = false}, &uploaded)) {
        // Without a reply, a named user is shown by id.
        s.FailOn(*console, *problem,
                 upload ? "Error when sending file to slack channel: " + shownDestination + ": " + *problem : *problem,
                 s.appChannel, upload ? shownDestination : s.channel);
        co_return;
    }
    if (!uploaded.ok) {
        // Joining helps only when the bot is outside a channel. A named user has no channel to
        // join, so that refusal is final like any other.
        if (uploaded.error != "not_in_channel" || named) {
            const std::string refusal = Refusal(*upload, uploaded);
            s.FailOn(*console, refusal,
                     "Error when sending request to slack channel: " + shownDestination + ": " + refusal, s.appChannel,
                     shownDestination);
            co_return;
        }
        const std::optional<SlackClient::Answer> join = co_await SlackClient::JoinSlackChannel(s.token, destinationId);
        if (s.JoinStepFailed(*console, join, "Error when joining slack channel: ")) co_return;
        // This result is judged with refusals counted, so a second "not_in_channel" ends the share
        // instead of leading to another join.
        upload = co_await SlackClient::SendFileToSlack(content, destinationId, s.token, fileName, s.thread_ts);
        if (s.JoinStepFailed(*console, upload, "Error when sending request to slack channel: ")) co_return;
    }

    // Every piece is in.
    s.Succeed(*console, s.appChannel, shownDestination);
}

// Opens like FileFlow, but the log itself goes out as messages in the header's thread, so no
// channel id, upload or join is needed.
Task<> LogSharing::TextFlow(Ref<LogSystem> console, std::shared_ptr<Share> share) {
    if (!Start(*console, *share)) co_return;
    const bool named = console->custom;
    const std::string name = share->typedName;
    Share& s = *share;

    // Carries a failed lookup past HideConfirmation, so the confirmation is gone before the
    // failure popup starts.
    bool success = true;
    if (named) {
        const std::optional<SlackClient::Answer> members = co_await SlackClient::GetSlackMember(s.token);
        if (!members) {
            Log::Error(console->debugLogID + "No response from users list");
            success = false;
            s.error = "no response from users list";
        } else {
            // Caught here rather than in Run, so an unreadable member list gets its own message
            // and the confirmation is still hidden.
            try {
                const JsonValue& reply = members->Json();
                const JsonValue& list = reply[std::string_view("members")];
                // A reply without a list, or a list without a match, is no failure at this point.
                // The typed name stays as the channel, and Slack's answer to the header decides.
                if (!list.IsNull()) {
                    for (const JsonValue& entry : list.AsArray()) {
                        const JsonValue& entryName = entry[std::string_view("name")];
                        if (entryName.IsText() && entryName.AsText() == name) {
                            const JsonValue& id = entry[std::string_view("id")];
                            s.channel = id.IsText() ? id.AsText() : id.Dump();
                            break;
                        }
                    }
                }
            } catch (const std::exception& error) {
                Log::Error(console->debugLogID + "Invalid parsing from slack response. " + error.what());
                success = false;
                s.error = "invalid parsing from slack response";
            }
        }
    }
    HideConfirmation(*console);
    if (!success) {
        s.Fail(*console, name, name);
        co_return;
    }

    const Texts texts = MakeTexts(*console, s.now);
    if (const auto application = core::ApplicationController::GetSelectedApplication()) {
        s.appChannel = "app_" + application->Slug;
    }
    std::string logsListStr;
    if (!texts.record.empty()) {
        logsListStr = "*Sharing a single log:*\n\n*Log Type:* " + texts.kind + "\n" + "*Date:* " + texts.date + "\n" +
                      DeviceLine() + SEPARATOR + SEPARATOR + texts.record;
    } else {
        logsListStr = "*Sharing all logs:*\n\n*Logs Count:* " + std::to_string(console->logsList.Count()) + "\n(" +
                      Counts(*console) + "\n" + "*Date:* " + texts.date + "\n" + DeviceLine() + SEPARATOR + SEPARATOR +
                      console->logsList.ToString();
    }
    // Must come before the cut into pieces: a token split across two messages would no longer be
    // found as a whole.
    logsListStr = s.Scrubbed(std::move(logsListStr));
    const std::string shownApp = named ? name : s.appChannel;

    std::optional<SlackClient::Answer> header = co_await PostHeader(s, texts.header);
    SlackClient::Reply read;
    if (const auto problem = Problem(header, {.refusal = false}, &read)) {
        s.FailOn(*console, *problem, std::nullopt, s.appChannel, s.channel);
        co_return;
    }
    if (read.ok) {
        s.thread_ts = read.ts;
    } else if (FallsBack(s, read, named)) {
        header = co_await PostHeader(s, texts.header);
        if (const auto problem = Problem(header, {}, &read)) {
            // An HTTP error on the second header does not tell why it was sent twice, so the
            // refusal of the first one is put in front.
            s.error = header && header->IsHttpError() ? "channel_not_found " + *problem : *problem;
            s.Fail(*console, s.appChannel, s.channel);
            co_return;
        }
        // Replies must hang on the header in the shared channel, not on the one that was refused.
        s.thread_ts = read.ts;
        Log::Warning(console->debugLogID + "Channel not found: " + s.previousChannel +
                     "\nSuccessfully sent on the Slack backup channel! Check on #share-logs");
    } else {
        s.error = Refusal(*header, read);
        s.Fail(*console, s.appChannel, s.channel);
        co_return;
    }

    // The log itself, in pieces that fit a message. Success shows only once Slack has taken the last one.
    std::vector<std::string> pieces;
    // Measured in UTF-16 units, as the cut is, so an "é" counts once and not as its two bytes. A
    // text within this limit goes out uncut.
    if (Utf16Length(logsListStr) <= SINGLE_MESSAGE_LIMIT) {
        pieces.push_back(std::move(logsListStr));
    } else {
        pieces = ListSeparation(logsListStr);
    }
    const std::string shownDestination = named ? name : s.channel;
    // Each piece is awaited before the next is sent, which keeps them in order in the thread. The
    // first failure stops the loop, and the pieces already posted stay there.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<SlackClient::Answer> posted =
            co_await SlackClient::SendCurlSlackRequest(s.as_user, pieces[i], s.channel, s.token, s.thread_ts);
        if (const auto problem = Problem(posted)) {
            // Counted from one for the reader: a failure at index 1 of 4 pieces begins with "piece
            // 2 of 4".
            s.error = "piece " + std::to_string(i + 1) + " of " + std::to_string(pieces.size()) + ": " + *problem;
            s.Fail(*console, shownApp, shownDestination);
            co_return;
        }
    }
    s.Succeed(*console, shownApp, shownDestination);
}

}  // namespace devtools
