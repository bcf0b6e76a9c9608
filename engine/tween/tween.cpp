/*
 * Plays tweens, frame by frame. `TweenPlayer` owns the running ones, and a `Tween` only holds a
 * weak pointer, so its methods do nothing once the tween is gone. Killing just sets `ended`; the
 * entry leaves the list at the end of `AdvanceAll`, so that the walk over it is not disturbed.
 */
#include "engine/tween/tween.h"

#include <deque>
#include <vector>

#include "engine/engine.h"

namespace engine {

struct RunningTween {
    struct Step {
        float seconds;
        TweenEase ease;
        std::function<void(float)> apply;
    };

    bool IsPlaying() const { return !ended && target; }
    void Advance(float seconds);

    Ref<Object> target;
    /// A deque, since a running step may append another.
    std::deque<Step> steps;
    Callback<> completed;
    float length = 0;
    int playsLeft = 1;
    std::size_t step = 0;
    /// Into the present step; negative during the delay.
    float time = 0;
    bool ended = false;
};

void RunningTween::Advance(float seconds) {
    time += seconds;
    if (time < 0) return;

    // Asked again after each step, since `apply` may kill the tween or destroy its target.
    while (IsPlaying()) {
        if (step < steps.size()) {
            const Step& present = steps[step];
            // A step of no length has always arrived, so the division below never meets a zero.
            const bool arrived = time >= present.seconds;
            if (present.apply) present.apply(arrived ? 1 : Eased(present.ease, time / present.seconds));
            if (!arrived) return;
            // What is left over goes to the next step: 0.13 s into a step of 0.1 s leaves 0.03 s.
            time -= present.seconds;
            ++step;
        } else if (playsLeft == Tween::FOREVER || --playsLeft > 0) {
            step = 0;
            // A loop that takes no time would never let the frame go on.
            if (length <= 0) return;
            // Skips whole rounds missed in a long frame: 1.3 s left over with a length of 0.5 s
            // goes on at 0.3 s.
            if (playsLeft == Tween::FOREVER) time = std::fmod(time, length);
        } else {
            // Set first, so that the callback already finds the tween ended.
            ended = true;
            completed();
        }
    }
}

namespace {

class TweenPlayer : public Object {
public:
    TweenPlayer() { Engine::Current().At(FrameStep::TWEENS, {this, &TweenPlayer::AdvanceAll}); }

    /// Oldest first.
    std::vector<std::shared_ptr<RunningTween>> tweens;

private:
    void AdvanceAll() {
        // Those that are started meanwhile wait for the next frame.
        const std::size_t count = tweens.size();
        const float seconds = Time::Delta();
        for (std::size_t i = 0; i < count; ++i) {
            // The reference holds even if a step starts a tween and the vector grows, since the
            // tween itself lies on the heap.
            RunningTween& tween = *tweens[i];
            try {
                tween.Advance(seconds);
            } catch (...) {
                // One that throws is ended and logged, and the others still play.
                tween.ended = true;
                LogCurrentException(tween.target ? "Tween of " + tween.target->Path() : "Tween");
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    }
};

}  // namespace

Tween Tween::Start(Object& target) {
    const auto running = std::make_shared<RunningTween>();
    running->target = target;
    Engine::Slot<TweenPlayer>().tweens.push_back(running);

    Tween tween;
    tween._running = running;
    return tween;
}

void Tween::KillAll(const Ref<Object>& target) {
    for (const auto& tween : Engine::Slot<TweenPlayer>().tweens) {
        if (tween->target == target) tween->ended = true;
    }
}

void Tween::Kill() const {
    if (const auto running = _running.lock()) running->ended = true;
}

bool Tween::IsPlaying() const {
    const auto running = _running.lock();
    return running && running->IsPlaying();
}

void Tween::Append(float seconds, TweenEase ease, std::function<void(float)> apply) const {
    const auto running = _running.lock();
    if (!running) return;
    running->steps.push_back({seconds > 0 ? seconds : 0, ease, std::move(apply)});
    running->length += running->steps.back().seconds;
}

void Tween::SetDelay(float seconds) const {
    // A delay is time below zero: after 0.5, `Advance` applies nothing until -0.5 has been counted
    // up to 0.
    if (const auto running = _running.lock()) running->time = seconds > 0 ? -seconds : 0;
}

void Tween::SetLoops(int plays) const {
    // Any negative number means forever, and 0 becomes 1.
    if (const auto running = _running.lock()) running->playsLeft = plays < 0 ? FOREVER : std::max(plays, 1);
}

void Tween::SetCompletion(Callback<> completed) const {
    if (const auto running = _running.lock()) running->completed = std::move(completed);
}

}  // namespace engine
