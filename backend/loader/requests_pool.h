#pragma once

#include <optional>
#include <vector>

#include "backend/requests/api_request.h"
#include "backend/requests/api_response.h"
#include "engine/async/task.h"

namespace backend {

/// Requests that could not reach the server, kept across runs and sent again later in the order in which they came.
/// Main thread only.
class RequestsPool {
public:
    static constexpr const char* CACHE_KEY = "POOLED_REQUESTS";

    /// Reads the stored list.
    RequestsPool();

    /// The stored copy leaves out the member "token"; the resend adds the session's again.
    void AddRequest(std::shared_ptr<APIRequest> request);
    /// Resends from the head, one at a time, each after the last has finished. Resolves once the pool is empty, and
    /// rejects with the first failure that is not one of `IsDone`, leaving that request at the head. A flush asked
    /// for while one runs shares it.
    Promise<bool> Flush(bool isSDKInit = false);

    /// Failures after which a request counts as sent: it was already done, cannot be done, or the session is gone.
    static bool IsDone(const std::exception_ptr& failure);

    const std::vector<std::shared_ptr<APIRequest>>& Requests() const { return *_pooledRequests; }

private:
    using List = std::vector<std::shared_ptr<APIRequest>>;

    /// Holds the list, not the pool, so that a flush never reaches a pool that is gone.
    static Task<bool> Drain(std::shared_ptr<List> requests);
    static Promise<APIResponsePtr> Resend(const APIRequest& request);
    static void Store(const List& requests);

    std::shared_ptr<List> _pooledRequests = std::make_shared<List>();
    std::optional<Promise<bool>> _running;
};

}  // namespace backend
