#pragma once

#include <functional>
#include <string>

#include "core/toolkit/main_thread_executor.h"
#include "engine/async/task.h"

namespace core {

enum class RESPONSE_TYPE { TIMED_OUT, CANCELLED, SUCCEED };

/// Failures of tasks that nobody waits for, and polling waits. Times are milliseconds of the engine's real clock.
/// Any thread may call.
struct TasksExtensions {
    static constexpr int NO_TIMEOUT = -1;

    /// If the task faults, calls `onError` on the thread that ended it; without one, logs the failure as an error.
    static void HandleBackgroundException(const AsyncResult& task, Callback<std::exception_ptr> onError = {});

    /// Tests the condition on a pool thread, where it must touch no `Object`: at once, and then every `frequency`.
    /// After a time-out the polling goes on until the token is cancelled. With a token that is cancelled from the
    /// start, the task ends cancelled.
    static Task<RESPONSE_TYPE> WaitUntil(std::function<bool()> condition, int frequency = 25, int timeout = NO_TIMEOUT,
                                         std::string timeoutMessage = {}, CancellationToken token = {});
    static Task<RESPONSE_TYPE> WaitWhile(std::function<bool()> condition, int frequency = 25, int timeout = NO_TIMEOUT,
                                         std::string timeoutMessage = {}, CancellationToken token = {});
    /// The task's own outcome if it comes in time. Otherwise logs the message, if any, and leaves the task running.
    static Task<RESPONSE_TYPE> TimeoutCheck(Task<RESPONSE_TYPE> running, int timeout, std::string timeoutMessage = {});
};

/// Continuations that go through the `MainThreadExecutor`. If one throws, that is logged and its promise stays pending.
struct PromiseExtensions {
    /// In the next frame pass. A handler that gives a promise is followed; after any other the value is passed on.
    template <class T, class F>
    static auto ThenInMainThread(const Future<T>& source, F handler) {
        using Given = decltype(detail::CallWithOrWithout(handler, source.State().Value()));
        constexpr bool GIVES_PROMISE = std::derived_from<Given, AsyncResult>;

        const std::conditional_t<GIVES_PROMISE, detail::PromiseOf<Given>, Promise<T>> next;
        source.WhenSettled([next, handler](const Future<T>& settled) {
            if (const std::exception_ptr error = settled.Failure()) {
                next.Reject(error);
                return;
            }
            MainThreadExecutor::ExecuteInUpdate([next, handler = handler, settled]() mutable {
                if constexpr (GIVES_PROMISE) {
                    next.Follow(detail::CallWithOrWithout(handler, settled.State().Value()));
                } else {
                    detail::CallWithOrWithout(handler, settled.State().Value());
                    next.Follow(settled);
                }
            });
        });
        return next;
    }

    /// In the next late pass. The failure is then passed on.
    template <class T>
    static Promise<T> CatchInMainThread(const Future<T>& source, Callback<std::exception_ptr> handler) {
        const Promise<T> next;
        source.WhenSettled([next, handler](const Future<T>& settled) {
            if (settled.IsResolved()) return next.Follow(settled);
            MainThreadExecutor::ExecuteInLateUpdate([next, handler, settled] {
                handler(settled.Failure());
                next.Follow(settled);
            });
        });
        return next;
    }

    /// In the next frame pass, for which the returned promise does not wait.
    template <class T>
    static Promise<T> FinallyInMainThread(const Future<T>& source, Callback<> action) {
        return source.Finally([action] { MainThreadExecutor::ExecuteInUpdate(action); });
    }
};

}  // namespace core
