/*
 * Maps each type that can be animated to a table of four functions, which move a value between its
 * own type and a `Vec4`, either in place or boxed. `Of` picks the table by C++ type.
 */
#include "engine/animation/animated_value.h"

namespace engine {
namespace {

Vec4 Numbers(float value) { return {value, 0, 0, 0}; }
Vec4 Numbers(bool value) { return Numbers(value ? 1.0f : 0.0f); }
// Components that a type lacks are filled with 0, and `FromNumbers` drops them again.
Vec4 Numbers(const Vec2& value) { return {value, 0, 0}; }
Vec4 Numbers(const Vec3& value) { return {value, 0}; }
Vec4 Numbers(const Color& value) { return value.ToVec4(); }

template <class V>
V FromNumbers(const Vec4& numbers) {
    if constexpr (std::same_as<V, float>) {
        return numbers.x;
    } else if constexpr (std::same_as<V, bool>) {
        // Numbers between two keys need a cut: 0.4 reads as false, 0.5 as true.
        return numbers.x >= 0.5f;
    } else if constexpr (std::same_as<V, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        return V(numbers);
    }
}

// `load` and `store` cast without a check, so the pointer must point to a `V`.
template <class V>
constexpr AnimatedValueType ANIMATED{
    .load = [](const void* value) { return Numbers(*static_cast<const V*>(value)); },
    .store = [](void* value, const Vec4& numbers) { *static_cast<V*>(value) = FromNumbers<V>(numbers); },
    .unbox = [](const std::any& boxed) { return Numbers(Unbox<V>(boxed)); },
    .box = [](const Vec4& numbers) { return Box(FromNumbers<V>(numbers)); },
};

}  // namespace

const AnimatedValueType& AnimatedValueType::Of(const ValueType& type) {
    if (*type.cppType == typeid(float)) return ANIMATED<float>;
    if (*type.cppType == typeid(bool)) return ANIMATED<bool>;
    if (*type.cppType == typeid(Vec2)) return ANIMATED<Vec2>;
    if (*type.cppType == typeid(Vec3)) return ANIMATED<Vec3>;
    if (*type.cppType == typeid(Color)) return ANIMATED<Color>;
    throw FormatError("a value of type " + type.name() + " cannot be animated");
}

}  // namespace engine
