#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "core/layer.h"
#include "engine/async/routine.h"
#include "engine/scene/callback.h"

namespace core {

class MainThreadExecutor;

/// A timeline of steps that runs on the executor's host, so it outlives scenes and whoever started it. An action
/// whose target is gone does nothing. Copies of a `Sequence` name the same timeline. Main thread only.
///
///     Sequence::Create().AddDelay(1).AddAction({this, &Door::Close}).Run();
///     Sequence::Run({this, &Door::Close}, 1);
class Sequence {
public:
    /// Makes what a pass waits for, each time the pass reaches it.
    using Step = std::function<Routine()>;

    static constexpr int FOREVER = -1;
    static constexpr const char* IS_NOT_RUNNING = "Sequence is not Running";
    static constexpr const char* IS_RUNNING = "Sequence is already Running";

    Sequence();
    /// Starts at once, if there is a step.
    explicit Sequence(Step step, float initialDelay = 0, float repeatRate = 0, int numberOfRepeat = 1);
    Sequence(const Sequence&) = default;
    Sequence& operator=(const Sequence&) = default;
    static Sequence Create() { return {}; }

    /// The action runs, then one frame passes.
    Sequence& AddAction(Callback<> action);
    /// Runs to its end in the first pass; later passes skip it. It must not use a component's `this`.
    Sequence& AddAction(Routine routine);
    /// In scaled game time.
    Sequence& AddDelay(float seconds);
    Sequence& AddRealTimeDelay(float seconds);
    Sequence& AddFrameDelay(int frameCount);
    Sequence& WaitUntil(std::function<bool()> condition);
    /// The condition is a method of `owner`, or takes it as its argument. The wait also ends when the owner is gone.
    template <class T, class Condition>
    Sequence& WaitUntil(T* owner, Condition condition) {
        return WaitUntil([owner = Ref<T>(owner), condition] { return !owner || std::invoke(condition, *owner); });
    }
    /// Appends the steps that `other` has now.
    Sequence& AddSequence(const Sequence& other);
    void Clear();

    /// Without a delay, the first step runs inside the call. A running sequence only warns.
    void Run(float delay = 0) { RunRepeat(1, delay, 0); }
    /// There is always one pass at least. `repeatRate` is the wait between passes.
    void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeatRate = 0);
    void RunOn(MainThreadExecutor& executor, float initialDelay, float repeatRate, int numberOfRepeat) const;

    static void Run(Callback<> action, float delay = 0) { RunRepeat(std::move(action), 1, delay); }
    static void Run(Routine routine, float delay = 0) { RunRepeat(std::move(routine), 1, delay); }
    static void RunRepeat(Callback<> action, int numberOfRepeat, float initialDelay = 0, float repeatRate = 0);
    static void RunRepeat(Routine routine, int numberOfRepeat, float initialDelay = 0, float repeatRate = 0);
    template <class Factory>
    requires std::same_as<std::invoke_result_t<Factory&>, Routine>
    static void RunRepeat(Factory factory, int numberOfRepeat, float initialDelay = 0, float repeatRate = 0) {
        Sequence(Step(std::move(factory)), initialDelay, repeatRate, numberOfRepeat);
    }

    /// Ends it after the pass in progress. Both of these warn if it is not running.
    void Stop();
    /// Ends it after the step in progress.
    void StopNow();
    /// False again also after a step has thrown or the host has stopped it.
    bool IsRunning() const;

private:
    struct Timeline;

    static Routine GlobalRoutine(std::shared_ptr<Timeline> timeline, float initialDelay, float repeatRate,
                                 int numberOfRepeat);
    Sequence& Add(Step step);

    std::shared_ptr<Timeline> _timeline;
};

}  // namespace core
