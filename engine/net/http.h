#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace engine {

/// Names and values, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// An HTML form. It is sent URL-encoded unless `multipart` is set, as adding a file does.
struct HttpForm {
    struct Field {
        std::string name;
        std::string value;
        /// Set for a file.
        std::optional<std::string> fileName;
        std::string contentType;
    };

    void AddField(std::string name, std::string value);
    /// Without a content type, it is "image/png" for a PNG and "application/octet-stream" for anything else.
    void AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType = {});

    std::vector<Field> fields;
    bool multipart = false;
};

struct HttpRequest {
    enum class Method { GET, POST };

    /// Far above any answer of a web service in JSON, and small enough to parse within a frame.
    static constexpr std::size_t JSON_REPLY_BYTES = std::size_t{1} << 20;
    /// For an image, which is decoded from memory.
    static constexpr std::size_t MEDIA_REPLY_BYTES = std::size_t{64} << 20;
    /// For a file that goes to the disk as it arrives, which holds no more of it in memory than a buffer; the limit
    /// only keeps a server from filling the disk.
    static constexpr std::size_t DOWNLOAD_REPLY_BYTES = std::size_t{1} << 30;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest Post(std::string url, const HttpForm& form);

    /// Replaces any header of that name.
    void SetHeader(std::string name, std::string value);

    Method method = Method::GET;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole exchange, on the engine's real clock. Zero is no limit.
    double timeoutSeconds = 0;
    /// The most that the body of the answer may hold, once decoded. A longer one is a network error, refused before
    /// any of it is read when the server states its length.
    std::size_t longestReply = JSON_REPLY_BYTES;
    /// When set, the body goes to this file as it arrives, and the answer's `body` stays empty. The file is made
    /// afresh, never through a link, and is removed again unless the whole body came.
    std::filesystem::path bodyFile;
};

struct HttpResponse {
    /// No whole answer came: no such host, no connection, a bad certificate, a time-out, too long an answer.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccessStatus() const { return status >= 200 && status <= 299; }
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }

    int status = 0;
    /// Those of the last answer, after redirects.
    HttpHeaders headers;
    std::string body;
    /// Empty unless it is a network error or an HTTP error ("HTTP/1.1 404 Not Found"). It never quotes the address.
    std::string error;
};

/// Web requests that never block a frame. They go to http and https addresses only, after redirects too, over TLS 1.2
/// or newer with the certificate verified; a request that began over https is redirected to https only. Connections
/// are kept for the next request. Main thread only.
class Http {
public:
    static constexpr std::string_view CANNOT_RESOLVE_HOST = "Cannot resolve destination host";
    static constexpr std::string_view CANNOT_CONNECT = "Cannot connect to destination host";
    static constexpr std::string_view TIMED_OUT = "Request timeout";
    /// The error of an answer longer than the request allows, such as "The reply is longer than 1 MiB".
    static std::string ReplyTooLong(std::size_t longestReply);
    /// The error of a status that no server may send, above 599.
    static constexpr std::string_view INVALID_STATUS = "The server answered with an invalid status";

    /// Resolves early in a later frame, whatever became of the request. Throws `ArgumentError` for a header that is
    /// not well formed.
    static Task<HttpResponse> Send(HttpRequest request);

    /// A bearer token longer than this is no token: none that a real service hands out comes near it.
    static constexpr std::size_t LONGEST_TOKEN_BYTES = 4096;
    /// Whether the text can stand after "Bearer " in a header as a token: 1 to `LONGEST_TOKEN_BYTES` characters,
    /// letters, digits and "-._~+/", then nothing but "=".
    static bool IsBearerToken(std::string_view text);

    /// Whether the text is an absolute http or https address.
    static bool IsValidUrl(std::string_view url);
    /// Cookies last until this, or the end of the run.
    static void ClearCookies();

    /// Requests that are not answered yet.
    static int InFlight();
    /// Requests sent in this run, answered or not.
    static int Sent();
    /// Blocks until every request has its answer, or for that long on the machine's own clock. The next frame delivers
    /// them. For a driver whose frames take no time.
    static void WaitForAnswers(double seconds);
};

}  // namespace engine
