#include "core/toolkit/tasks_extensions.h"

#include "engine/async/thread_pool.h"
#include "engine/system/log.h"

namespace core {
namespace {

double Seconds(int milliseconds) { return milliseconds / 1000.0; }

/// Settles as the task that `start` makes on the main thread, where the engine's delays are kept.
Task<RESPONSE_TYPE> StartOnMainThread(std::function<Task<RESPONSE_TYPE>()> start) {
    const Promise<RESPONSE_TYPE> outcome;
    RunOnMainThread([outcome, start] { outcome.SettleWith(start); });
    return outcome;
}

Task<RESPONSE_TYPE> Poll(std::function<bool()> condition, int frequency, CancellationToken token) {
    if (token.stop_requested()) throw CancelledError();
    // Shared, so that a condition with a state keeps it from one test to the next.
    const auto test = [shared = std::make_shared<std::function<bool()>>(std::move(condition))] { return (*shared)(); };
    for (;;) {
        const Task<bool> holds = ThreadPool::Run(test);
        if (co_await holds) co_return RESPONSE_TYPE::SUCCEED;
        if (token.stop_requested()) co_return RESPONSE_TYPE::CANCELLED;

        // A cancellation only cuts the pause short.
        const Promise<> pause = Delay(Seconds(frequency), token).Catch([] {});
        co_await pause;
    }
}

Task<RESPONSE_TYPE> Race(Task<RESPONSE_TYPE> running, int timeout, std::string timeoutMessage) {
    CancellationSource timer;
    const Promise<std::size_t> first = WhenAny({running, Delay(Seconds(timeout), timer.get_token())});
    const std::size_t winner = co_await first;
    timer.request_stop();
    if (winner == 0) co_return running.Result();

    if (!timeoutMessage.empty()) Log::Info(timeoutMessage);
    co_return RESPONSE_TYPE::TIMED_OUT;
}

}  // namespace

void TasksExtensions::HandleBackgroundException(const AsyncResult& task, Callback<std::exception_ptr> onError) {
    task.State().WhenSettled([onError](ResultState& state) {
        if (state.GetStatus() != ResultState::Status::FAULTED) return;
        const bool hasHandler = onError != Callback<std::exception_ptr>();
        hasHandler ? onError(state.Failure()) : Log::Error(MessageOf(state.Failure()));
    });
}

Task<RESPONSE_TYPE> TasksExtensions::WaitUntil(std::function<bool()> condition, int frequency, int timeout,
                                               std::string timeoutMessage, CancellationToken token) {
    return TimeoutCheck(StartOnMainThread([=] { return Poll(condition, frequency, token); }), timeout,
                        std::move(timeoutMessage));
}

Task<RESPONSE_TYPE> TasksExtensions::WaitWhile(std::function<bool()> condition, int frequency, int timeout,
                                               std::string timeoutMessage, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), frequency, timeout, std::move(timeoutMessage),
                     std::move(token));
}

Task<RESPONSE_TYPE> TasksExtensions::TimeoutCheck(Task<RESPONSE_TYPE> running, int timeout,
                                                  std::string timeoutMessage) {
    if (timeout == NO_TIMEOUT) return running;
    return StartOnMainThread([=] { return Race(running, timeout, timeoutMessage); });
}

}  // namespace core
