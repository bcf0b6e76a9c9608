/*
 * Queues POST requests from any thread and sends them one after another from the main thread.
 * PostAsync stores a request with its promise, and FlushRequestsQueue starts a drain unless the
 * busy flag shows one at work. Drain takes the oldest entry, waits for its reply, settles its
 * promise and repeats until the queue is empty. The mutex guards the queue and the flag together.
 */
#include "backend/http/http_client_manager.h"

#include "engine/async/thread_pool.h"
#include "engine/engine.h"
#include "engine/system/log.h"

namespace backend {
namespace {

Task<HttpClientManager::Response> Send(HttpRequest request) {
    request.timeoutSeconds = HttpClientManager::TIMEOUT_SECONDS;
    // A Connection header given by the caller is kept.
    if (!FindHeader(request.headers, "Connection")) request.SetHeader("Connection", "keep-alive");
    try {
        HttpResponse response = co_await Http::Send(std::move(request));
        // Only a network error counts as a failure; a reply with an error status is returned as it
        // is.
        if (response.IsNetworkError()) throw Error(response.error);
        co_return response;
    } catch (const std::exception& error) {
        // Whatever went wrong, the caller gets nothing and the queue moves on.
        Log::Error(std::string("HTTPCLIENTMANAGER ERROR: ") + error.what());
    }
    co_return std::nullopt;
}

}  // namespace

HttpContent HttpContent::Text(std::string text) { return {std::move(text), "text/plain; charset=utf-8"}; }

HttpContent HttpContent::Form(const HttpForm& form) {
    // A throwaway request lets the engine encode the form, so that body and content type match.
    HttpRequest request = HttpRequest::Post({}, form);
    return {std::move(request.body), FindHeader(request.headers, "Content-Type").value_or("")};
}

HttpClientManager& HttpClientManager::Instance() { return Engine::Slot<HttpClientManager>(); }

HttpRequest HttpClientManager::CreatePostMessage(std::string endpoint, const HttpHeaders& headers,
                                                 HttpContent content) {
    HttpRequest request =
        HttpRequest::Post(std::move(endpoint), std::move(content.body), std::move(content.contentType));
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return request;
}

Task<HttpClientManager::Response> HttpClientManager::PostJsonAsync(std::string endpoint, std::string json,
                                                                   HttpHeaders headers) {
    headers.emplace_back("Accept", "application/json");
    return PostAsync(std::move(endpoint), HttpContent::Text(std::move(json)), std::move(headers));
}

Task<HttpClientManager::Response> HttpClientManager::PostAsync(std::string endpoint, HttpContent content,
                                                               HttpHeaders headers) {
    if (!Http::IsValidUrl(endpoint)) {
        return Promise<Response>::Rejected(FormatError("Invalid URI: the endpoint is not an absolute web address."));
    }
    const Promise<Response> completion;
    {
        // The lock must end before FlushRequestsQueue, which takes the same mutex; holding it
        // would deadlock.
        const std::scoped_lock lock(_mutex);
        _requestQueue.push_back({CreatePostMessage(std::move(endpoint), headers, std::move(content)), completion});
    }
    FlushRequestsQueue();
    return completion;
}

Task<> HttpClientManager::FlushRequestsQueue() {
    {
        const std::scoped_lock lock(_mutex);
        if (_processingQueue || _requestQueue.empty()) return Promise<>::Resolved();
        // Set under the lock that tested it, so that of two threads posting at once only one
        // starts a drain.
        _processingQueue = true;
    }
    const Promise<> drained;
    RunOnMainThread([drained] { drained.Follow(Instance().Drain()); });
    return drained;
}

Task<> HttpClientManager::Drain() {
    while (std::optional<QueueModel> model = Instance().TakeNext()) {
        // The mutex is not held during the wait, so other threads can go on queueing; their posts
        // are picked up by this loop.
        model->completion.Resolve(co_await Send(std::move(model->RequestMessage)));
    }
}

std::optional<HttpClientManager::QueueModel> HttpClientManager::TakeNext() {
    const std::scoped_lock lock(_mutex);
    // Stays true while an entry is handed out, so a post made during that send only joins the
    // queue.
    _processingQueue = !_requestQueue.empty();
    if (!_processingQueue) return std::nullopt;
    QueueModel model = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    return model;
}

}  // namespace backend
