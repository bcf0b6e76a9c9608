#pragma once

#include "engine/async/task.h"

namespace engine {

/// A few threads for work that blocks. When the engine shuts down, work that has begun is waited for and the rest is
/// dropped.
class ThreadPool {
public:
    /// Runs `work` on another thread, where it must touch no `Object`. The task settles on the main thread.
    template <class F>
    static Task<std::invoke_result_t<F&>> Run(F work) {
        const Promise<std::invoke_result_t<F&>> outcome, delivered;
        Enqueue([outcome, work]() mutable { outcome.SettleWith(work); },
                [outcome, delivered] { delivered.Follow(outcome); });
        return Deliver(delivered);
    }

    /// Work that is queued, running, or finished but not yet delivered.
    static int Unfinished();

private:
    static void Enqueue(std::function<void()> work, std::function<void()> deliver);

    /// As a task, so that a fault which nobody looks at is logged.
    template <class T>
    static Task<T> Deliver(Promise<T> delivered) {
        co_return co_await delivered;
    }
};

/// At once on the main thread; from any other, early in the next frame.
void RunOnMainThread(std::function<void()> work);

}  // namespace engine
