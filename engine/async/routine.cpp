/*
 * Steps coroutines through the frames on behalf of components. A `co_await` records in the
 * `RunningRoutine` which coroutine waits and for what, and the scheduler's three passes resume
 * those whose wait is over. Ending a routine only marks it while it executes; its frame is freed
 * once control is back in `ResumeIf`. Ended entries stay listed until the end-of-frame pass.
 */
#include "engine/async/routine.h"

#include "engine/async/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {

using Kind = RoutineWait::Kind;

// The shared state of one started routine and those nested in it. The scheduler owns it, handles
// refer to it weakly, and coroutine promises point at it, so its address must not change.
struct RunningRoutine {
    Ref<const Component> owner;
    std::optional<Routine> routine;
    Routine::Frame outermost;
    /// The routine itself, or the one that it is running as part of itself.
    std::coroutine_handle<> waiting;

    Kind kind = Kind::FRAME;
    std::int64_t earliestFrame = 0;
    double dueTime = 0;
    std::function<bool()> condition;

    bool executing = false;
    bool ended = false;

    /// A routine's frame cannot be freed under its own feet, so one that is executing is freed when it returns.
    void End() {
        ended = true;
        if (executing) return;
        condition = nullptr;
        routine.reset();
    }

    template <class IsDue>
    void ResumeIf(IsDue isDue) {
        // Makes `End` only set the flag if the condition or the routine itself stops this routine.
        executing = true;
        try {
            // Tested after `isDue`, since a condition may itself stop the routine.
            if (isDue(*this) && !ended) {
                waiting.resume();
                // `waiting` may be a nested routine, which returns to its caller when it finishes,
                // so only the outermost frame tells whether all is done.
                ended = ended || outermost.done();
                if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
            }
        } catch (...) {
            ended = true;
            LogCurrentException(*owner);
        }
        // Cleared first, or `End` would return before it frees the frame.
        executing = false;
        if (ended) End();
    }
};

namespace {

/// Sixty frames of a sixtieth are a second, whatever the rounding.
constexpr double ROUNDING = 1e-6;

bool IsDueAfterUpdate(const RunningRoutine& running) {
    // Holds for conditions too: the first test was made by `await_ready`, the next comes a frame
    // later.
    if (Time::FrameCount() < running.earliestFrame) return false;
    switch (running.kind) {
        case Kind::FRAME: return true;
        case Kind::GAME_TIME: return Time::Now() + ROUNDING >= running.dueTime;
        case Kind::REAL_TIME: return Time::Realtime() + ROUNDING >= running.dueTime;
        case Kind::CONDITION: return running.condition();
        // Fixed-step and end-of-frame waits belong to the other two passes.
        default: return false;
    }
}

}  // namespace

void RoutineWait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.kind = _kind;
    // Three frames begun in frame 10 end in frame 13. A wait of zero seconds begun there still
    // lasts until frame 11.
    running.earliestFrame = Time::FrameCount() + (_kind == Kind::FRAME ? static_cast<std::int64_t>(_amount) : 1);
    running.dueTime = _amount + (_kind == Kind::REAL_TIME ? Time::Realtime() : Time::Now());
    running.condition = std::move(_condition);
}

RoutineWait WaitFor(const RoutineHandle& routine) {
    return WaitUntil([routine] { return !routine.IsRunning(); });
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) running->End();
}

RoutineHandle RoutineScheduler::Add(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    // Read before the move below, which leaves `routine` without its frame.
    running->waiting = running->outermost = routine._frame;
    running->outermost.promise().running = running.get();
    running->routine = std::move(routine);
    _routines.push_back(running);

    RoutineHandle handle;
    handle._running = running;
    return handle;
}

void RoutineScheduler::TakeFirstStep(const RoutineHandle& routine) {
    // The handle must be one whose entry is still listed. If the owner has stopped it already,
    // `ResumeIf` does not resume it.
    routine._running.lock()->ResumeIf([](const RunningRoutine&) { return true; });
}

template <class IsDue>
void RoutineScheduler::ResumeWhere(IsDue isDue) {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (!_routines[i]->ended) _routines[i]->ResumeIf(isDue);
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeWhere([](const RunningRoutine& running) { return running.kind == Kind::FIXED_STEP; });
}

void RoutineScheduler::ResumeAfterUpdate() { ResumeWhere(IsDueAfterUpdate); }

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RunningRoutine& running) { return running.kind == Kind::END_OF_FRAME; });
    // Entries are removed only here, after the pass, so the indices that `ResumeWhere` uses stay
    // valid during its loop.
    std::erase_if(_routines, [](const auto& running) { return running->ended; });
}

}  // namespace engine
