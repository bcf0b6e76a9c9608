/*
 * Moves a shared outcome from pending to its final status exactly once and runs the handlers that
 * wait for it. `Reject` and the typed `Resolve` both go through `Settle`, which stores and changes
 * status under the lock, then calls handlers outside it. Handlers that come later run at once.
 */
#include "engine/async/result_state.h"

#include "engine/async/promise.h"
#include "engine/engine.h"
#include "engine/system/log.h"

namespace engine {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an `exception_ptr` is found.
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

ResultState::~ResultState() {
    // Cancellations are not reported, nor is a fault that somebody has fetched through `Failure`.
    if (_status == Status::FAULTED && _reportContext && !_failureSeen && Engine::Exists()) {
        Log::Exception(_error, *_reportContext);
    }
}

std::exception_ptr ResultState::Failure() {
    if (_status == Status::PENDING) return nullptr;
    _failureSeen = true;
    return _error;
}

void ResultState::RequireResolved() {
    if (_status == Status::PENDING) throw InvalidOperationError("The result is not there yet.");
    if (_status != Status::RESOLVED) std::rethrow_exception(Failure());
}

bool ResultState::Reject(std::exception_ptr error) {
    if (!error) throw ArgumentNullError("error");
    return Settle(IsCancellation(error) ? Status::CANCELLED : Status::FAULTED, [&] { _error = std::move(error); });
}

void ResultState::WhenSettled(Handler handler) {
    {
        const std::scoped_lock lock(_mutex);
        // Checked under the same lock that `Settle` takes, so a handler is either in the list it
        // swaps out or run here, never lost or run twice.
        if (_status == Status::PENDING) {
            _handlers.push_back(std::move(handler));
            return;
        }
    }
    Run(handler);
}

bool ResultState::Settle(Status status, const std::function<void()>& store) {
    // A handler may drop the last promise that shares this state.
    const std::shared_ptr<ResultState> keptAlive = shared_from_this();
    std::vector<Handler> handlers;
    {
        const std::scoped_lock lock(_mutex);
        if (_status != Status::PENDING) return false;
        store();
        // Set after `store`, because readers check the status without the lock and then read the
        // value or error.
        _status = status;
        handlers.swap(_handlers);
    }
    // The lock is free by now, so a handler may add another handler to this same state.
    for (const Handler& handler : handlers) Run(handler);
    return true;
}

void ResultState::Run(const Handler& handler) {
    try {
        handler(*this);
    } catch (...) {
        LogCurrentException("Promise handler");
    }
}

}  // namespace engine
