#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// A coroutine that a component steps through the frames: see `Component::StartRoutine`. It takes its parameters by
/// value and is never a capturing lambda. A member routine may use `this`, because it ends with its component.
///
///     Routine Door::Close(float delay) {
///         co_await WaitForSeconds(delay);
///         co_await Slide();  // another routine, run as part of this one
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) {
        _frame.promise().running = caller.promise().running;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine, without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// Does nothing once it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    std::weak_ptr<RunningRoutine> _running;
};

/// What a routine can `co_await`. Make one with the functions below.
class [[nodiscard]] RoutineWait {
public:
    enum class Kind { FRAME, GAME_TIME, REAL_TIME, CONDITION, FIXED_STEP, END_OF_FRAME };

    RoutineWait(Kind kind, double amount, std::function<bool()> condition = {})
        : _kind(kind), _amount(amount), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::CONDITION ? _condition() : _kind == Kind::FRAME && _amount <= 0; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Kind _kind;
    double _amount;
    std::function<bool()> _condition;
};

// Frame and time waits end after `Update`, and never in the frame in which they began.
inline RoutineWait NextFrame() { return {RoutineWait::Kind::FRAME, 1}; }
inline RoutineWait WaitForFrames(int count) { return {RoutineWait::Kind::FRAME, static_cast<double>(count)}; }
inline RoutineWait WaitForSeconds(float seconds) { return {RoutineWait::Kind::GAME_TIME, seconds}; }
inline RoutineWait WaitForRealSeconds(float seconds) { return {RoutineWait::Kind::REAL_TIME, seconds}; }
inline RoutineWait NextFixedStep() { return {RoutineWait::Kind::FIXED_STEP, 0}; }
/// After drawing.
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::END_OF_FRAME, 0}; }

/// Tests at once, and then once a frame. GCC 12 destroys a lambda written inside a `co_await` expression twice, so
/// give one that captures anything with a destructor a name first.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Kind::CONDITION, 0, std::move(condition)};
}
/// Until a routine that was started elsewhere has ended or been stopped.
RoutineWait WaitFor(const RoutineHandle& routine);

}  // namespace engine
