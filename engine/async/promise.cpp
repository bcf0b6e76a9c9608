/*
 * Builds everything here on `WhenSettled`: logging the fault at the end of a chain, and joining
 * several results into one promise. The handlers put on the inputs share the output promise by
 * copy, so no thread blocks. A routine instead polls the result through a `RoutineWait`.
 */
#include "engine/async/promise.h"

#include "engine/system/log.h"

namespace engine {

void AsyncResult::Done() const {
    _state->WhenSettled([](ResultState& state) {
        if (state.GetStatus() == ResultState::Status::FAULTED) Log::Exception(state.Failure(), "Unhandled rejection");
    });
}

void detail::ResultAwaiter::await_suspend(Routine::Frame routine) {
    _routineWait.emplace(WaitUntil([result = _result] { return result.IsDone(); }));
    _routineWait->await_suspend(routine);
}

Promise<> WhenAll(const std::vector<AsyncResult>& results) {
    if (results.empty()) return Promise<>::Resolved();
    const Promise<> all;
    // Atomic, because the inputs may settle on different threads. With three inputs it goes 3, 2,
    // 1, 0, and the handler that reaches 0 resolves.
    const auto remaining = std::make_shared<std::atomic<std::size_t>>(results.size());
    for (const AsyncResult& result : results) {
        result.State().WhenSettled([all, remaining](ResultState& state) {
            // A failed input never counts down, so `all` cannot resolve after a failure.
            if (const std::exception_ptr error = state.Failure()) {
                all.Reject(error);
            } else if (--*remaining == 0) {
                all.Resolve();
            }
        });
    }
    return all;
}

Promise<std::size_t> WhenAny(const std::vector<AsyncResult>& results) {
    // With no inputs there is no index to give, so this throws instead of waiting forever.
    if (results.empty()) throw ArgumentError("WhenAny needs something to wait for.");
    const Promise<std::size_t> first;
    for (std::size_t index = 0; index < results.size(); ++index) {
        results[index].State().WhenSettled([first, index](ResultState&) { first.Resolve(index); });
    }
    return first;
}

}  // namespace engine
