#include "backend/loader/requests_pool.h"

#include "backend/requests/request_handler.h"
#include "core/storage/data_cache.h"
#include "engine/async/task.h"

namespace backend {
namespace {

constexpr ERROR_STATUS DONE_CODES[] = {ERROR_STATUS::ALREADY_OPERATED, ERROR_STATUS::UNGIVEN_X,
                                       ERROR_STATUS::USER_NOT_FOUND, ERROR_STATUS::WRONG_TOKEN,
                                       ERROR_STATUS::NOT_LOGGED_IN};

}  // namespace

RequestsPool::RequestsPool() {
    if (auto stored = DataCache::GetList<APIRequest>(CACHE_KEY)) *_pooledRequests = std::move(*stored);
}

void RequestsPool::AddRequest(std::shared_ptr<APIRequest> request) {
    _pooledRequests->push_back(std::move(request));
    Store(*_pooledRequests);
}

Promise<bool> RequestsPool::Flush(bool /*isSDKInit*/) {
    if (_running && _running->IsPending()) return *_running;
    if (_pooledRequests->empty()) return Promise<bool>::Resolved(true);
    _running = Drain(_pooledRequests);
    return *_running;
}

bool RequestsPool::IsDone(const std::exception_ptr& failure) {
    return std::ranges::any_of(DONE_CODES, [&](ERROR_STATUS code) { return HasErrorCode(failure, code); });
}

Task<bool> RequestsPool::Drain(std::shared_ptr<List> requests) {
    while (!requests->empty()) {
        const std::shared_ptr<APIRequest> head = requests->front();
        std::exception_ptr failure;
        try {
            co_await Resend(*head);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && !IsDone(failure)) std::rethrow_exception(failure);
        std::erase(*requests, head);
        Store(*requests);
    }
    co_return true;
}

Promise<APIResponsePtr> RequestsPool::Resend(const APIRequest& request) {
    if (request.UseAdmin()) {
        return RequestHandler::PostAsAdmin(request.Route,
                                           {.parameters = request.Parameters, .useAppSlug = request.UseAppSlug});
    }
    // Not through the start-up, which may itself be waiting for this flush.
    return RequestHandler::Post(request.Route, request.Parameters, false);
}

void RequestsPool::Store(const List& requests) {
    RecordList<APIRequest> stored;
    for (const auto& request : requests) {
        JSONObjectPtr parameters;
        if (request->Parameters) {
            parameters = JSON::Parse(request->Parameters->ToString())->AsObject();
            parameters->Remove("token");
        }
        stored.push_back(std::make_shared<APIRequest>(request->Route, parameters, request->UseAppSlug));
    }
    DataCache::CacheList(CACHE_KEY, stored, -1, TIME_UNIT::Milliseconds);
}

}  // namespace backend
