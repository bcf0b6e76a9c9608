/*
 * Evaluates curves and gradients by finding the keys on either side of a time and blending between
 * them. Keys must be in order of time, as the search is binary.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

namespace {

template <class Key>
auto FirstKeyAfter(const std::vector<Key>& keys, float time) {
    // Strictly after, so two keys at the same time make a step that takes the later one's value,
    // and the two keys blended between never share a time.
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A smooth step between the values plus what the slopes add. Linear(0, 0, 2, 4) at time 0.5
    // has t = 0.25 and slopes of 2: 0.625 + 0.375 = 1, on the straight line.
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outSlope - t * next->inSlope);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
