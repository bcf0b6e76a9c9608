#pragma once

#include <any>

#include "engine/types/type.h"

namespace engine {

/// Turns the values of one type that clips can drive into four numbers, and back.
struct AnimatedValueType {
    /// Throws `FormatError` unless it is a float, a bool, a 2- or 3-vector or a colour.
    static const AnimatedValueType& Of(const ValueType& type);

    Vec4 (*load)(const void* value);
    void (*store)(void* value, const Vec4& numbers);
    Vec4 (*unbox)(const std::any& boxed);
    std::any (*box)(const Vec4& numbers);
};

}  // namespace engine
