#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A number over time: cubic between its keys, and constant beyond them. Without keys it is 0.
/// In content: [[time, value], ...] for straight lines, or [[time, value, inSlope, outSlope], ...].
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
};

/// A colour over time: linear between its keys, and constant beyond them. Without keys it is white.
/// In content: [[time, "#RRGGBB"], ...].
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// In order of time.
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

}  // namespace engine
