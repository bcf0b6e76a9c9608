/*
 * Builds multipart form requests to Slack, sends them through one shared coroutine, and searches
 * or reads the JSON that comes back. The request methods differ in their fields and in the text
 * that starts a warning; the rest sits in `Post`. A reply's body is parsed there on a pool thread
 * and carried in the answer, as JSON or as the reason it could not be read, so a bad body surfaces
 * when `Json` is called. The lookups turn that failure into an error text, while `Read` lets it
 * through.
 */
#include "devtools/sharing/slack_client.h"

#include <utility>
#include <vector>

#include "devtools/console/log_system.h"
#include "engine/async/thread_pool.h"
#include "engine/net/url.h"
#include "engine/system/log.h"
#include "engine/system/settings.h"

namespace devtools {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Either `json` is set and `unreadable` is empty, or `json` is null and `unreadable` holds the
// parser's message.
struct Parsed {
    std::shared_ptr<const JsonValue> json;
    std::string unreadable;
};

// Turns a `FormatError` into data, so that an unreadable body still counts as an answer, with a
// status the caller can look at.
Parsed Parse(const std::string& body) {
    try {
        return {std::make_shared<const JsonValue>(JsonValue::Parse(body)), {}};
    } catch (const FormatError& error) {
        return {nullptr, error.what()};
    }
}

// Parameters are taken by value because this is a coroutine: they live in its frame across the
// awaits, when the caller's strings may be gone. The result is empty when sending or preparing the
// answer failed; an HTTP error status with a reply still yields an answer.
Task<std::optional<SlackClient::Answer>> Post(std::string method, Fields fields, std::string warning) {
    HttpForm form;
    form.multipart = true;
    for (auto& [name, value] : fields) {
        form.fields.push_back({std::move(name), std::move(value), std::nullopt, "text/plain; charset=utf-8"});
    }
    std::string problem;
    std::optional<SlackClient::Answer> answer;
    try {
        HttpResponse response =
            co_await Http::Send(HttpRequest::Post(JoinUrl(Settings::Current().slack.apiUrl, "/api/" + method), form));
        if (response.IsNetworkError()) {
            problem = response.error;
        } else {
            // The lambda owns a copy of the body, so the worker does not depend on `response`,
            // which is moved into the answer afterwards.
            const auto parse = [body = response.body] { return Parse(body); };
            Parsed parsed = co_await ThreadPool::Run(parse);
            answer.emplace(
                SlackClient::Answer{std::move(response), std::move(parsed.json), std::move(parsed.unreadable)});
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // `problem` follows `warning` directly, so each caller's text brings its own closing colon and
    // space.
    if (!answer) Log::Warning(LogSystem::SHARE_PREFIX + warning + problem);
    co_return answer;
}

JsonValue ParseReply(const std::string& body) { return JsonValue::Parse(body); }

// Searches the array under `member` for an entry whose name matches exactly, case included, and
// returns its id. With "general" wanted, {"channels": [{"name": "general", "id": "C1"}]} gives
// "C1". An unreadable reply and a missing name both end in "-1", told apart by the text in
// `error`.
std::string FindId(const std::string& wanted, const SlackClient::Answer& content, const char* member,
                   std::string& error, const char* notFoundLog, const char* notFound, const char* invalidLog,
                   const char* invalid) {
    // Cleared first, so a text left from an earlier lookup cannot make a success look like a
    // failure.
    error.clear();
    try {
        const JsonValue& reply = content.Json();
        // Thrown within the try, so a reply such as [] takes the same path as a body that is not
        // JSON.
        if (!reply.IsObject()) throw FormatError("The reply is no JSON object");
        const JsonValue& list = reply[member];
        // A null list is treated as an empty one and ends as not found, not as an invalid reply.
        if (!list.IsNull()) {
            for (const JsonValue& entry : list.AsArray()) {
                const JsonValue& name = entry[std::string_view("name")];
                // The first match wins, and the type test comes first so that an entry with a null
                // name is skipped instead of read as text.
                if (name.IsText() && name.AsText() == wanted) {
                    const JsonValue& id = entry[std::string_view("id")];
                    return id.IsText() ? id.AsText() : id.Dump();
                }
            }
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string(LogSystem::SHARE_PREFIX) + invalidLog + failure.what());
        error = invalid;
        return "-1";
    }
    Log::Error(std::string(LogSystem::SHARE_PREFIX) + notFoundLog + wanted);
    error = notFound + wanted;
    return "-1";
}

/// For a body in hand, parsed here.
SlackClient::Answer AnswerOf(const std::string& body) {
    Parsed parsed = Parse(body);
    SlackClient::Answer answer;
    answer.json = std::move(parsed.json);
    answer.unreadable = std::move(parsed.unreadable);
    return answer;
}

}  // namespace

Task<std::optional<SlackClient::Answer>> SlackClient::GetSlackMember(std::string token) {
    return Post("users.list", {{"token", std::move(token)}}, "Exception when sending HTTP request: ");
}

Task<std::optional<SlackClient::Answer>> SlackClient::GetSlackChannels(std::string token) {
    // Asks for a single page of up to 1000 channels, without archived ones; `FindChannelID`
    // searches what comes back.
    return Post("conversations.list", {{"token", std::move(token)}, {"exclude_archived", "true"}, {"limit", "1000"}},
                "Exception when sending HTTP request get channels information. Exception: ");
}

Task<std::optional<SlackClient::Answer>> SlackClient::JoinSlackChannel(std::string token, std::string channelID) {
    // Built before the call below because `channelID` is moved there; it names the channel but not
    // the token.
    std::string warning = "Exception when sending HTTP request for joining channelID: " + channelID + ". Exception: ";
    return Post("conversations.join", {{"token", std::move(token)}, {"channel", std::move(channelID)}},
                std::move(warning));
}

// An empty `threadTs` posts a message of its own; passing the `ts` that `Read` gets from that
// answer puts later messages in its thread.
Task<std::optional<SlackClient::Answer>> SlackClient::SendCurlSlackRequest(std::string asUser, std::string logsListStr,
                                                                           std::string channel, std::string token,
                                                                           std::string threadTs) {
    Fields fields{{"as_user", std::move(asUser)},
                  {"text", std::move(logsListStr)},
                  {"token", std::move(token)},
                  {"channel", std::move(channel)}};
    if (!threadTs.empty()) fields.emplace_back("thread_ts", std::move(threadTs));
    return Post("chat.postMessage", std::move(fields), "Exception when sending HTTP request: ");
}

Task<std::optional<SlackClient::Answer>> SlackClient::SendFileToSlack(std::string content, std::string channelID,
                                                                      std::string token, std::string filename,
                                                                      std::string threadTs) {
    // `filename` is used twice and so is copied, not moved: "log" gives the title "log" and the
    // file name "log.txt". The log itself travels in the field "content".
    return Post("files.upload",
                {{"title", filename},
                 {"token", std::move(token)},
                 {"channels", std::move(channelID)},
                 {"content", std::move(content)},
                 {"filename", filename + ".txt"},
                 {"thread_ts", std::move(threadTs)}},
                "Exception when sending HTTP request: ");
}

// Parses on the calling thread; with an `Answer` from a request, the other overload reuses the
// parse already done.
std::string SlackClient::FindUserID(const std::string& userName, const std::string& content, std::string& error) {
    return FindUserID(userName, AnswerOf(content), error);
}

std::string SlackClient::FindUserID(const std::string& userName, const Answer& reply, std::string& error) {
    return FindId(userName, reply, "members", error,
                  "No corresponding user ID found with this user name: ", "no corresponding user ID for ",
                  "Invalid parsing from slack response when finding user id. ", "invalid parsing from slack response");
}

std::string SlackClient::FindChannelID(const std::string& channelName, const std::string& content, std::string& error) {
    return FindChannelID(channelName, AnswerOf(content), error);
}

std::string SlackClient::FindChannelID(const std::string& channelName, const Answer& reply, std::string& error) {
    return FindId(channelName, reply, "channels", error,
                  "No corresponding channel ID found with this channel name: ", "no corresponding channel ID for ",
                  "Invalid parsing from slack response when finding channel ID. ",
                  "invalid parsing from slack response for channel ID");
}

// The reference points into the shared document and stays valid while this answer, or a copy of
// it, keeps `json`.
const JsonValue& SlackClient::Answer::Json() const {
    if (!json) throw FormatError(unreadable);
    return *json;
}

// The parsed document is a temporary that lasts until the inner `Read` returns, which is enough
// because `Reply` holds its own strings.
SlackClient::Reply SlackClient::Read(const std::string& body) { return Read(ParseReply(body)); }

SlackClient::Reply SlackClient::Read(const JsonValue& reply) {
    // A member that is not text gives an empty string, so a reply with "ts": 12 reads as having
    // none.
    const auto text = [&](std::string_view member) {
        const JsonValue& value = reply[member];
        return value.IsText() ? value.AsText() : std::string();
    };
    // Only a real true counts: "ok": "true" as text reads as false.
    const JsonValue& ok = reply[std::string_view("ok")];
    return {.ok = ok.IsBool() && ok.AsBool(), .ts = text("ts"), .error = text("error")};
}

// The names carry no spaces, unlike those of `ReasonPhrase`. A status outside the table comes back
// as digits: 418 gives "418".
std::string SlackClient::StatusName(int status) {
    static const std::vector<std::pair<int, const char*>> names{{100, "Continue"},
                                                                {101, "SwitchingProtocols"},
                                                                {200, "OK"},
                                                                {201, "Created"},
                                                                {202, "Accepted"},
                                                                {203, "NonAuthoritativeInformation"},
                                                                {204, "NoContent"},
                                                                {205, "ResetContent"},
                                                                {206, "PartialContent"},
                                                                {300, "Ambiguous"},
                                                                {301, "Moved"},
                                                                {302, "Found"},
                                                                {303, "RedirectMethod"},
                                                                {304, "NotModified"},
                                                                {307, "TemporaryRedirect"},
                                                                {308, "PermanentRedirect"},
                                                                {400, "BadRequest"},
                                                                {401, "Unauthorized"},
                                                                {402, "PaymentRequired"},
                                                                {403, "Forbidden"},
                                                                {404, "NotFound"},
                                                                {405, "MethodNotAllowed"},
                                                                {406, "NotAcceptable"},
                                                                {407, "ProxyAuthenticationRequired"},
                                                                {408, "RequestTimeout"},
                                                                {409, "Conflict"},
                                                                {410, "Gone"},
                                                                {411, "LengthRequired"},
                                                                {412, "PreconditionFailed"},
                                                                {413, "RequestEntityTooLarge"},
                                                                {414, "RequestUriTooLong"},
                                                                {415, "UnsupportedMediaType"},
                                                                {416, "RequestedRangeNotSatisfiable"},
                                                                {417, "ExpectationFailed"},
                                                                {422, "UnprocessableEntity"},
                                                                {426, "UpgradeRequired"},
                                                                {429, "TooManyRequests"},
                                                                {500, "InternalServerError"},
                                                                {501, "NotImplemented"},
                                                                {502, "BadGateway"},
                                                                {503, "ServiceUnavailable"},
                                                                {504, "GatewayTimeout"},
                                                                {505, "HttpVersionNotSupported"}};
    for (const auto& [code, name] : names) {
        if (code == status) return name;
    }
    return std::to_string(status);
}

// Prefers the wording in `error` and falls back on a short table, so the result can be empty,
// unlike that of `StatusName`.
std::string SlackClient::ReasonPhrase(const HttpResponse& response) {
    // The engine words an HTTP error as its status line, "HTTP/1.1 404 Not Found".
    const std::string code = std::to_string(response.status) + " ";
    // For "HTTP/1.1 404 Not Found" the search text "404 " is found at 9, and the phrase starts at
    // 9 + 4 = 13.
    if (const std::size_t at = response.error.find(code); at != std::string::npos) {
        return response.error.substr(at + code.size());
    }
    static const std::vector<std::pair<int, const char*>> phrases{{200, "OK"},
                                                                  {400, "Bad Request"},
                                                                  {401, "Unauthorized"},
                                                                  {403, "Forbidden"},
                                                                  {404, "Not Found"},
                                                                  {429, "Too Many Requests"},
                                                                  {500, "Internal Server Error"},
                                                                  {502, "Bad Gateway"},
                                                                  {503, "Service Unavailable"}};
    for (const auto& [status, phrase] : phrases) {
        if (status == response.status) return phrase;
    }
    return {};
}

}  // namespace devtools
