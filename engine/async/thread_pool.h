#pragma once

#include <stop_token>

#include "engine/async/task.h"

namespace engine {

/// A few threads for work that blocks. When the engine shuts down, work that has begun is waited for and the rest is
/// dropped.
class ThreadPool {
public:
    /// The threads that it starts at most.
    static constexpr int THREADS = 3;

    /// Runs `work` on another thread, where it must touch no `Object`. The task settles on the main thread.
    template <class F>
    static Task<std::invoke_result_t<F&>> Run(F work) {
        const Promise<std::invoke_result_t<F&>> outcome, delivered;
        Enqueue([outcome, work](std::stop_token) mutable { outcome.SettleWith(work); },
                [outcome, delivered] { delivered.Follow(outcome); });
        return Deliver(delivered);
    }

    /// As `Run`, for long work that can give up: `work` is handed a token whose stop is asked when the engine shuts
    /// down, and should then end soon, since the shutdown waits for it. What it answers then is dropped.
    template <class F>
    static Task<std::invoke_result_t<F&, std::stop_token>> RunStoppable(F work) {
        const Promise<std::invoke_result_t<F&, std::stop_token>> outcome, delivered;
        Enqueue([outcome, work](std::stop_token stop) mutable { outcome.SettleWith([&] { return work(stop); }); },
                [outcome, delivered] { delivered.Follow(outcome); });
        return Deliver(delivered);
    }

    /// Work that is queued, running, or finished but not yet delivered.
    static int Unfinished();

private:
    static void Enqueue(std::function<void(std::stop_token)> work, std::function<void()> deliver);

    /// As a task, so that a fault which nobody looks at is logged.
    template <class T>
    static Task<T> Deliver(Promise<T> delivered) {
        co_return co_await delivered;
    }
};

/// At once on the main thread; from any other, early in the next frame.
void RunOnMainThread(std::function<void()> work);

}  // namespace engine
