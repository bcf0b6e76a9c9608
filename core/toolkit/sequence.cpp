#include "core/toolkit/sequence.h"

#include <optional>
#include <vector>

#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/vessor_log.h"
#include "engine/system/time.h"

namespace core {
namespace {

Routine ActThenLetAFramePass(Callback<> action) {
    action();
    co_await NextFrame();
}

Routine Await(RoutineWait wait) { co_await wait; }

Routine RunIfUnused(std::shared_ptr<std::optional<Routine>> slot) {
    if (!*slot) co_return;
    Routine routine = *std::exchange(*slot, std::nullopt);
    co_await routine;
}

/// Counts a run for as long as its coroutine lives, however that ends.
class RunGuard {
public:
    explicit RunGuard(int& runs) : _runs(++runs) {}
    ~RunGuard() { --_runs; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    int& _runs;
};

}  // namespace

struct Sequence::Timeline {
    std::vector<Step> steps;
    bool stop = false;
    bool stopNow = false;
    int runs = 0;
};

Sequence::Sequence() : _timeline(std::make_shared<Timeline>()) {}

Sequence::Sequence(Step step, float initialDelay, float repeatRate, int numberOfRepeat) : Sequence() {
    if (step) Add(std::move(step)).RunRepeat(numberOfRepeat, initialDelay, repeatRate);
}

Sequence& Sequence::Add(Step step) {
    _timeline->steps.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::AddAction(Callback<> action) {
    return Add([action = std::move(action)] { return ActThenLetAFramePass(action); });
}

Sequence& Sequence::AddAction(Routine routine) {
    return Add([slot = std::make_shared<std::optional<Routine>>(std::move(routine))] { return RunIfUnused(slot); });
}

Sequence& Sequence::AddDelay(float seconds) {
    return Add([seconds] { return Await(WaitForSeconds(seconds)); });
}

Sequence& Sequence::AddRealTimeDelay(float seconds) {
    return Add([seconds] { return Await(WaitForRealSeconds(seconds)); });
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
    return Add([frameCount] { return Await(WaitForFrames(frameCount)); });
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    if (!condition) return *this;
    return Add([condition = std::move(condition)] { return Await(engine::WaitUntil(condition)); });
}

Sequence& Sequence::AddSequence(const Sequence& other) {
    // By way of a copy, since `other` may be this very timeline.
    for (Step& step : std::vector(other._timeline->steps)) Add(std::move(step));
    return *this;
}

void Sequence::Clear() { _timeline->steps.clear(); }

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeatRate) {
    if (IsRunning()) {
        VessorLog::LogWarning(IS_RUNNING);
        return;
    }
    _timeline->stop = _timeline->stopNow = false;
    // Hidden, when a sequence is the first to need the host.
    RunOn(MainThreadExecutor::initLudexThread(false), initialDelay, repeatRate, numberOfRepeat);
}

void Sequence::RunOn(MainThreadExecutor& executor, float initialDelay, float repeatRate, int numberOfRepeat) const {
    executor.StartRoutine(GlobalRoutine(_timeline, initialDelay, repeatRate, numberOfRepeat));
}

void Sequence::RunRepeat(Callback<> action, int numberOfRepeat, float initialDelay, float repeatRate) {
    Create().AddAction(std::move(action)).RunRepeat(numberOfRepeat, initialDelay, repeatRate);
}

void Sequence::RunRepeat(Routine routine, int numberOfRepeat, float initialDelay, float repeatRate) {
    Create().AddAction(std::move(routine)).RunRepeat(numberOfRepeat, initialDelay, repeatRate);
}

void Sequence::Stop() {
    if (!IsRunning()) VessorLog::LogWarning(IS_NOT_RUNNING);
    _timeline->stop = true;
}

void Sequence::StopNow() {
    if (!IsRunning()) VessorLog::LogWarning(VessorLog::LogSource::Sequence, IS_NOT_RUNNING);
    _timeline->stopNow = true;
}

bool Sequence::IsRunning() const { return _timeline->runs > 0; }

Routine Sequence::GlobalRoutine(std::shared_ptr<Timeline> timeline, float initialDelay, float repeatRate,
                                int numberOfRepeat) {
    const RunGuard running(timeline->runs);
    if (initialDelay > 0) co_await WaitForSeconds(initialDelay);

    for (int remaining = numberOfRepeat;;) {
        const std::int64_t firstFrame = Time::FrameCount();
        // By index and on a copy, since a step may add or clear steps.
        for (std::size_t i = 0; i < timeline->steps.size() && !timeline->stopNow; ++i) {
            const Step step = timeline->steps[i];
            co_await step();
        }
        if (timeline->stop || timeline->stopNow) co_return;
        if (numberOfRepeat != FOREVER && remaining-- <= 1) co_return;

        if (repeatRate > 0) {
            co_await WaitForSeconds(repeatRate);
        } else if (numberOfRepeat == FOREVER && Time::FrameCount() == firstFrame) {
            // Endless passes that never wait would hang the game.
            co_await NextFrame();
        }
    }
}

}  // namespace core
