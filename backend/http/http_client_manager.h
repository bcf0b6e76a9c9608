#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "backend/layer.h"
#include "engine/net/http.h"

namespace backend {

/// A request's body, with the type that it is sent as.
struct HttpContent {
    /// "text/plain; charset=utf-8"
    static HttpContent Text(std::string text);
    /// URL-encoded.
    static HttpContent Form(const HttpForm& form);

    std::string body;
    std::string contentType;
};

/// Sends the analytics transport's POST requests strictly one at a time, in the order in which they were made, over
/// connections that stay open. Any thread may post; the posts settle on the main thread.
class HttpClientManager {
public:
    /// Whatever its status. None when the send failed, which is logged and never retried.
    using Response = std::optional<HttpResponse>;

    static constexpr double TIMEOUT_SECONDS = 20;

    static HttpClientManager& Instance();
    static HttpHeaders RequestHeaders() { return {}; }
    static HttpRequest CreatePostMessage(std::string endpoint, const HttpHeaders& headers, HttpContent content);

    /// Accepts JSON in return, but sends it as plain text, which is what the receivers expect.
    Task<Response> PostJsonAsync(std::string endpoint, std::string json, HttpHeaders headers = {});
    /// Fails with `FormatError`, and queues nothing, for an endpoint that is no absolute web address.
    Task<Response> PostAsync(std::string endpoint, HttpContent content, HttpHeaders headers = {});
    /// Ends when the queue is empty, or at once if another flush is draining it.
    Task<> FlushRequestsQueue();

private:
    struct QueueModel {
        HttpRequest RequestMessage;
        Promise<Response> completion;
    };

    /// Works on the one queue, which lives as long as the engine.
    static Task<> Drain();
    /// Clears the busy flag when there is none, under the same lock, so that no post is left behind.
    std::optional<QueueModel> TakeNext();

    std::mutex _mutex;
    std::deque<QueueModel> _requestQueue;
    bool _processingQueue = false;
};

}  // namespace backend
