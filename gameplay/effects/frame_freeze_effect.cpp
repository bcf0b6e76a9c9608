/*
 * Holds the time scale at 0 for a number of frames, tying the freeze to the lifetime of a local
 * object inside the routine.
 */
#include "gameplay/effects/frame_freeze_effect.h"

#include "engine/system/time.h"

namespace gameplay {

namespace {

/// Thaws however the routine ends, also when it is cut short.
struct FrozenTime {
    FrozenTime() { Time::SetScale(0); }
    ~FrozenTime() { Time::SetScale(1); }
};

Routine Freeze(int frames) {
    const FrozenTime frozen;
    // Counts frames rather than seconds, since scaled time stands still here. A count of 0 thaws
    // at once.
    for (int i = 0; i < frames; ++i) co_await EndOfFrame();
}

}  // namespace

void FrameFreezeEffect::Describe(Type<FrameFreezeEffect>& type) {
    type.Name("Effects.FrameFreezeEffect")
        .Base<Effect>()
        .Field("framesCount", &FrameFreezeEffect::framesCount, AtLeast{0, "a count cannot be negative"});
}

void FrameFreezeEffect::DoTrigger() {
    // Ending the old freeze sets the scale back to 1, so it has to happen before the new one sets
    // it to 0.
    _freeze.Stop();
    _freeze = StartRoutine(Freeze(framesCount));
}

}  // namespace gameplay
