/*
 * Gives the easing curves, and registers their names for `EnumType`.
 */
#include "engine/tween/tween_ease.h"

#include "engine/types/type.h"

namespace engine {

void Describe(EnumType<TweenEase>& type) {
    type.Name("TweenEase")
        .Value("LINEAR", TweenEase::LINEAR)
        .Value("IN", TweenEase::IN)
        .Value("OUT", TweenEase::OUT)
        .Value("IN_OUT", TweenEase::IN_OUT)
        .Value("BACK", TweenEase::BACK)
        .Value("STEP", TweenEase::STEP);
}

float Eased(TweenEase ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;

    constexpr float PULL = 1.70158f;  // gives an overshoot of a tenth
    const float left = 1 - time;
    switch (ease) {
        case TweenEase::LINEAR: return time;
        case TweenEase::IN: return time * time;
        case TweenEase::OUT: return 1 - left * left;
        case TweenEase::IN_OUT: return time * time * (3 - 2 * time);
        // Rises past 1 and comes back: at time 0.58, `left` is 0.42 and the result about 1.1.
        case TweenEase::BACK: return 1 + left * left * (PULL - (PULL + 1) * left);
        // The jump to 1 is made by the check at the top, once time reaches 1.
        case TweenEase::STEP: return 0;
    }
    return time;
}

}  // namespace engine
