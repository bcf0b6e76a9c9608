#pragma once

#include <concepts>
#include <coroutine>

#include "engine/async/result_state.h"
#include "engine/async/routine.h"
#include "engine/system/error.h"

namespace engine {

class TaskFrame;
template <class T = void>
class Future;
template <class T = void>
class Promise;

/// What waiting for something that was cancelled throws.
class CancelledError : public Error {
public:
    CancelledError() : Error("The operation was cancelled.") {}
};

/// A promise or a task, whatever its value. Copies share one outcome.
class AsyncResult {
public:
    bool IsPending() const { return _state->GetStatus() == ResultState::Status::PENDING; }
    bool IsDone() const { return !IsPending(); }
    bool IsResolved() const { return _state->GetStatus() == ResultState::Status::RESOLVED; }
    /// Rejected, but not by cancellation.
    bool IsFaulted() const { return _state->GetStatus() == ResultState::Status::FAULTED; }
    bool IsCancelled() const { return _state->GetStatus() == ResultState::Status::CANCELLED; }
    /// Null while pending and once resolved.
    std::exception_ptr Failure() const { return _state->Failure(); }

    /// Ends a chain: a fault that gets this far is logged.
    void Done() const;

    ResultState& State() const { return *_state; }
    bool operator==(const AsyncResult&) const = default;

protected:
    explicit AsyncResult(std::shared_ptr<ResultState> state) : _state(std::move(state)) {}

private:
    std::shared_ptr<ResultState> _state;
};

namespace detail {

template <class R>
struct ValueOf {
    using Type = R;
};
template <std::derived_from<AsyncResult> R>
struct ValueOf<R> {
    using Type = typename R::ValueType;
};

/// The promise of what a handler gives, be that a value or another promise.
template <class R>
using PromiseOf = Promise<typename ValueOf<R>::Type>;

template <class F, class Argument>
auto CallWithOrWithout(F& handler, [[maybe_unused]] const Argument& argument) {
    if constexpr (std::is_invocable_v<F&, const Argument&>) {
        return handler(argument);
    } else {
        return handler();
    }
}

class ResultAwaiter {
public:
    explicit ResultAwaiter(AsyncResult result) : _result(std::move(result)) {}

    bool await_ready() const { return _result.IsDone(); }
    void await_suspend(Routine::Frame routine);
    template <std::derived_from<TaskFrame> Frame>
    void await_suspend(std::coroutine_handle<Frame> task) {
        task.promise().ResumeAfter(_result, task);
    }

protected:
    AsyncResult _result;

private:
    std::optional<RoutineWait> _routineWait;
};

}  // namespace detail

/// The side of a promise or a task that its users see. A handler runs on the thread that settles it, or at once when
/// that is over. It may leave out its parameter, may be a `Callback`, and rejects the rest of the chain if it throws.
///
///     Download(url).Then([](const std::string& text) { return Parse(text); }).Catch(Callback{this, &Shop::Close});
///
/// Tasks and routines can `co_await` one. A task goes on as soon as it settles, a routine at its next turn.
template <class T>
class Future : public AsyncResult {
public:
    using ValueType = T;

    /// Throws the failure, or `InvalidOperationError` while pending.
    T Result() const { return static_cast<T>(State().Value()); }

    /// `handler(value)` gives the next value, a promise or task of it, or nothing. A failure passes it by.
    template <class F>
    auto Then(F handler) const {
        detail::PromiseOf<decltype(detail::CallWithOrWithout(handler, State().Value()))> next;
        WhenSettled([next, handler](const Future& self) mutable {
            next.SettleWith([&] { return detail::CallWithOrWithout(handler, self.State().Value()); });
        });
        return next;
    }

    /// `handler(std::exception_ptr)` recovers with a `T` or a promise of one. If it gives nothing, so does the result.
    template <class F>
    auto Catch(F handler) const {
        using Given = typename detail::ValueOf<decltype(detail::CallWithOrWithout(handler, Failure()))>::Type;
        Promise<std::conditional_t<std::is_void_v<Given>, void, T>> next;
        WhenSettled([next, handler](const Future& self) mutable {
            if (const std::exception_ptr error = self.Failure()) {
                next.SettleWith([&] { return detail::CallWithOrWithout(handler, error); });
            } else if constexpr (std::is_void_v<Given>) {
                next.Resolve();
            } else {
                next.Follow(self);
            }
        });
        return next;
    }

    /// Calls `handler()` either way, and passes the outcome on.
    Promise<T> Finally(std::function<void()> handler) const {
        Promise<T> next;
        WhenSettled([next, handler](const Future& self) {
            next.SettleWith([&] {
                handler();
                return self;
            });
        });
        return next;
    }

    /// Calls `handler(future)` either way, without making a new promise.
    template <class F>
    void WhenSettled(F handler) const {
        State().WhenSettled([handler](ResultState& state) mutable {
            detail::CallWithOrWithout(handler, Future(state.shared_from_this()));
        });
    }

    auto operator co_await() const {
        struct Awaiter : detail::ResultAwaiter {
            using ResultAwaiter::ResultAwaiter;
            T await_resume() const { return static_cast<T>(static_cast<ValueState<T>&>(_result.State()).Value()); }
        };
        return Awaiter(*this);
    }

    ValueState<T>& State() const { return static_cast<ValueState<T>&>(AsyncResult::State()); }

protected:
    explicit Future(std::shared_ptr<ResultState> state) : AsyncResult(std::move(state)) {}
};

/// A result that its maker settles by hand. The first settlement holds, and later ones answer false.
/// A rejection that nobody handles is silent, unless the chain ends in `Done`.
template <class T>
class Promise : public Future<T> {
public:
    Promise() : Future<T>(std::make_shared<ValueState<T>>()) {}
    /// Shares the outcome of a task.
    Promise(const Future<T>& other) : Future<T>(other) {}

    static Promise Resolved(StoredResult<T> value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class E>
    static Promise Rejected(E error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    bool Resolve(StoredResult<T> value = {}) const { return this->State().Resolve(std::move(value)); }
    bool Reject(std::exception_ptr error) const { return this->State().Reject(std::move(error)); }
    template <std::derived_from<std::exception> E>
    bool Reject(E error) const {
        return Reject(std::make_exception_ptr(std::move(error)));
    }
    bool Cancel() const { return Reject(CancelledError()); }

    /// Settles when and as `source` does.
    void Follow(const Future<T>& source) const {
        source.WhenSettled([self = *this](const Future<T>& settled) { self.State().Follow(settled.State()); });
    }

    /// Settles with what `work` gives (a value, a promise or task of one, or nothing) or throws.
    template <class F>
    void SettleWith(F&& work) const {
        using Given = decltype(work());
        try {
            if constexpr (std::is_void_v<Given>) {
                work();
                Resolve();
            } else if constexpr (std::derived_from<Given, AsyncResult>) {
                Follow(work());
            } else {
                Resolve(work());
            }
        } catch (...) {
            Reject(std::current_exception());
        }
    }
};

/// Resolves once all have, and rejects with the first failure.
Promise<> WhenAll(const std::vector<AsyncResult>& results);
/// Resolves with the index of the first to settle, in whatever way.
Promise<std::size_t> WhenAny(const std::vector<AsyncResult>& results);

}  // namespace engine
