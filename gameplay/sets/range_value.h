#pragma once

#include <optional>

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/types/type.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Two bounds to draw between. A whole number is never `max`. In content: {"min": 1, "max": 3}.
template <OneOf<int, float> T>
struct RangeValue {
    static void Describe(Type<RangeValue>& type) {
        type.Name(std::is_same_v<T, int> ? "Utils.RangeIntValue" : "Framework.Utils.RangeFloatValue")
            .Field("min", &RangeValue::min)
            .Field("max", &RangeValue::max);
    }

    RangeValue() = default;
    RangeValue(T low, T high) : min(low), max(high) {}

    void Validate() const {
        if (!(min <= max)) throw FormatError(fmt::format("min {} is more than max {}: a range runs up", min, max));
    }

    T GetRandom() const { return Random().Range(min, max); }
    /// Draws once, and then always gives that.
    T GetSameRandom() {
        if (!_savedRandom) _savedRandom = GetRandom();
        return *_savedRandom;
    }

    T min{};
    T max{};

private:
    std::optional<T> _savedRandom;
};

using RangeIntValue = RangeValue<int>;
using RangeFloatValue = RangeValue<float>;

/// A range for each axis. In content: {"x": {"min": 0, "max": 1}, ...}.
struct RangeVectorValue {
    static void Describe(Type<RangeVectorValue>& type) {
        type.Name("Framework.Utils.RangeVectorValue")
            .Field("x", &RangeVectorValue::x)
            .Field("y", &RangeVectorValue::y)
            .Field("z", &RangeVectorValue::z);
    }

    Vec3 GetRandom() const { return {x.GetRandom(), y.GetRandom(), z.GetRandom()}; }

    RangeFloatValue x;
    RangeFloatValue y;
    RangeFloatValue z;
};

}  // namespace gameplay
