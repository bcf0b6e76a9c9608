#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/promise.h"
#include "engine/scene/ref.h"

namespace engine {

/// The part of a task's coroutine frame that does not depend on its value.
class TaskFrame {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    /// Hands the suspended coroutine to the engine, which resumes it once `awaited` has settled.
    void ResumeAfter(AsyncResult awaited, std::coroutine_handle<> coroutine);

protected:
    /// Frees the frame, and only then tells those who wait: by then the task's locals have let go of what they held.
    struct Finish : std::suspend_always {
        template <class Frame>
        void await_suspend(std::coroutine_handle<Frame> coroutine) const noexcept {
            const auto promise = coroutine.promise().promise;
            if (const std::exception_ptr error = coroutine.promise().TakeError()) {
                coroutine.destroy();
                promise.Reject(error);
                return;
            }
            // The value itself, not its optional: GCC 12 takes a moved optional of a shared pointer for uninitialised
            // once the frame is inlined here.
            auto value = std::move(*coroutine.promise().value);
            coroutine.destroy();
            promise.Resolve(std::move(value));
        }
    };

    std::exception_ptr TakeError();

    ResultState* _outcome = nullptr;
    Ref<const Object> _owner;

private:
    std::exception_ptr _error;
};

namespace detail {

template <class T>
struct TaskReturn : TaskFrame {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct TaskReturn<void> : TaskFrame {
    void return_void() { value.emplace(); }
    std::optional<std::monostate> value;
};

}  // namespace detail

/// A coroutine that waits for promises and other tasks. It starts at once, always resumes on the main thread, and runs
/// on whether or not the `Task` is kept. It takes its parameters by value and is never a capturing lambda.
///
///     Task<int> Shop::FetchPrice(std::string item) {
///         co_await Delay(0.5);
///         co_return _markup + co_await Ask(item);
///     }
///
/// A member of an `Object` may use `this`: if the object is gone when a wait ends, the task is cancelled instead of
/// resumed. A fault that nobody looks at is logged. Tasks that still wait when the engine shuts down are dropped.
template <class T = void>
class Task : public Future<T> {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() { this->_outcome = &promise.State(); }
        template <class Self, class... Args>
        promise_type(Self& self, const Args&...) requires std::derived_from<std::remove_cvref_t<Self>, Object>
            : promise_type() {
            this->_owner = static_cast<const Object*>(&self);
        }

        Task get_return_object() const { return promise; }
        TaskFrame::Finish final_suspend() noexcept { return {}; }

        Promise<T> promise;
    };

    /// Shares the outcome of a promise.
    Task(const Future<T>& other) : Future<T>(other) {}
};

/// Ends early in the first frame after that much of the engine's real time, never inside the call. A cancelled one
/// ends cancelled, early in the next frame. Main thread only.
Task<> Delay(double seconds, CancellationToken token = {});

}  // namespace engine
