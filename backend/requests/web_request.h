#pragma once

#include <optional>
#include <string>

#include "backend/requests/form_file.h"
#include "core/json/json.h"
#include "engine/async/promise.h"
#include "engine/net/http.h"

namespace backend {

/// The backend's traffic over the engine's web requests, as promises that settle on the main thread. Failures carry
/// the engine's error text, such as "Cannot resolve destination host".
class WebRequest {
public:
    /// In milliseconds.
    static constexpr int DEFAULT_TIMEOUT = 5000;
    /// For a GET, which may fetch a whole file, in seconds. A server that never answers must not hold it for ever.
    static constexpr double DOWNLOAD_TIMEOUT_SECONDS = 30;

    /// Parses a reply on the thread pool, since one at the limit takes longer than a frame to read. Rejects with
    /// `FormatError` for a body that is not JSON.
    static Promise<JSON> ParseOffFrame(std::string body);
    /// A GET with the download time-out.
    static HttpRequest GetOf(std::string url);

    /// Posts the members as form fields, in order, each as its `Stringified` text; an object without members gets
    /// "Fill" = "Empty" first. A file makes the form multipart, as the part "file". The reply is parsed: none for an
    /// empty one or a bare value. Rejects on a network error, an HTTP error status, a reply that does not parse and a
    /// file whose bytes could not be read.
    static Promise<JSON> PostRequest(std::string url, JSONObjectPtr parameters = {},
                                     int requestTimeout = DEFAULT_TIMEOUT, std::optional<FormFile> file = {});
    /// An HTTP error status is no failure here: its body is parsed all the same.
    static Promise<JSON> GetRequest(std::string url);
    static Promise<std::string> DownloadTextFile(std::string url);
    /// None for a document that is an array.
    static Promise<JSONObjectPtr> DownloadJSON(std::string url);
    /// Appends the members, percent-encoded, as the query.
    static std::string BuildQueryString(const std::string& url, const JSONObjectPtr& queryStrings);
};

}  // namespace backend
