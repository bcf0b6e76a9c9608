/*
 * Takes a tween from start to completion, measuring its age from the start time instead of summing
 * frames. `Start` hands it to the sequencer, and `Update` then steps or completes it.
 */
#include "gameplay/effects/a_tween.h"

#include "engine/system/time.h"
#include "gameplay/effects/tweener_sequencer.h"

namespace gameplay {

void ATween::TimedTweenParams::Describe(Type<TimedTweenParams>& type) {
    type.Name("Utils.Tweener.ATween+TimedTweenParams")
        .Field("duration", &TimedTweenParams::duration, AtLeast{0, "a time cannot be negative"});
}

ATween::ATween(Ref<Object> subject, Callback<> completeCallback)
    : _subject(subject), _completeCallback(std::move(completeCallback)) {}

float ATween::SpentTime() const { return static_cast<float>(Time::Now() - _startTime); }

void ATween::Start() {
    if (_state == STATE::STARTED) return;
    _state = STATE::STARTED;
    _startTime = Time::Now();
    if (const auto sequencer = TweenerSequencer::Instance()) sequencer->AddTween(shared_from_this());
}

void ATween::Update(float deltaTime) {
    if (_state != STATE::STARTED) return;
    // A duration of 0 completes on the first update, and a negative one runs until killed or its
    // subject is gone.
    if (!_subject || (Duration() >= 0 && Duration() <= SpentTime())) {
        Complete();
    } else {
        DoUpdate(deltaTime);
    }
}

void ATween::Complete() {
    // Set before the callback, so that the callback can `Start` the tween again.
    _state = STATE::COMPLETED;
    if (!_subject) return;
    DoComplete();
    _completeCallback();
}

void ATween::Kill(bool complete) {
    // The sequencer may hold the last reference, and removal would then destroy the tween before
    // `Complete` runs.
    const std::shared_ptr<ATween> keepAlive = shared_from_this();
    if (const auto sequencer = TweenerSequencer::Existing()) sequencer->RemoveTween(*this);
    if (complete) Complete();
}

}  // namespace gameplay
