#pragma once

#include <optional>
#include <string>

#include "devtools/layer.h"
#include "engine/async/task.h"
#include "engine/net/http.h"
#include "engine/types/json_value.h"

namespace devtools {

/// The five Slack Web API methods that log sharing uses, posted as multipart forms to the address in the settings,
/// with the bot token as a form field. Each yields the answer, whatever its status, or none when no answer came; the
/// caller judges it. A failure to send is logged as a warning without the address or the token.
class SlackClient {
public:
    /// What the share flows read of a reply: its "ok", the "ts" of a success and the "error" of a failure, each
    /// false or empty when missing.
    struct Reply {
        bool ok = false;
        std::string ts;
        std::string error;
    };

    /// An answer whose body has been parsed once, off the frame's thread, since one at the limit takes longer than a
    /// frame to read.
    struct Answer : HttpResponse {
        /// Throws `FormatError` for a body that is not JSON.
        const JsonValue& Json() const;
        Reply Read() const { return SlackClient::Read(Json()); }

        /// None when the body is not JSON; `unreadable` then says why.
        std::shared_ptr<const JsonValue> json;
        std::string unreadable;
    };

    static Task<std::optional<Answer>> GetSlackMember(std::string token);
    static Task<std::optional<Answer>> GetSlackChannels(std::string token);
    static Task<std::optional<Answer>> JoinSlackChannel(std::string token, std::string channelID);
    /// To a channel name with its "#" or a user id; `threadTs` is left out when empty.
    static Task<std::optional<Answer>> SendCurlSlackRequest(std::string asUser, std::string logsListStr,
                                                            std::string channel, std::string token,
                                                            std::string threadTs);
    /// Uploads `content` as "<filename>.txt" to a channel or user id.
    static Task<std::optional<Answer>> SendFileToSlack(std::string content, std::string channelID, std::string token,
                                                       std::string filename, std::string threadTs);

    /// The id of the first member of a users.list reply with exactly that name, or "-1" with the reason in `error`.
    static std::string FindUserID(const std::string& userName, const std::string& content, std::string& error);
    static std::string FindUserID(const std::string& userName, const Answer& reply, std::string& error);
    /// The same for a channel of a conversations.list reply, named without its "#".
    static std::string FindChannelID(const std::string& channelName, const std::string& content, std::string& error);
    static std::string FindChannelID(const std::string& channelName, const Answer& reply, std::string& error);

    /// Parses the body for all three. Throws `FormatError` for a body that is not JSON.
    static Reply Read(const std::string& body);
    static Reply Read(const JsonValue& reply);

    /// The name of the status, such as "OK" or "NotFound"; its number when it has none.
    static std::string StatusName(int status);
    /// Such as "Not Found".
    static std::string ReasonPhrase(const HttpResponse& response);
};

}  // namespace devtools
