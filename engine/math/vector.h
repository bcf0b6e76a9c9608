/*
 * Names glm's vector types for the engine and adds free functions for length, direction, stepping,
 * angles and planes, as well as a ray. The length functions rest on the dot product of a vector
 * with itself, and distance, normalising and clamping build on them. Normalising a vector too
 * short to have a direction gives zero, and callers such as the plane projection rely on that.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace engine {

// x right, y up, z forward. Vectors start at zero and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// A vector shorter than this has no direction.
inline constexpr float MIN_LENGTH = 1e-5f;

template <glm::length_t N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float SqrLength(const Vec<N>& v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const Vec<N>& v) {
    return std::sqrt(SqrLength(v));
}
template <glm::length_t N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
    return Length(a - b);
}
template <glm::length_t N>
Vec<N> Normalized(const Vec<N>& v) {
    const float length = Length(v);
    return length > MIN_LENGTH ? v / length : Vec<N>(0);
}
template <glm::length_t N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength) {
    // Comparing squares spares the root for a vector that is short enough, which comes back
    // unchanged.
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <glm::length_t N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep) {
    const float distance = Distance(from, to);
    // From (0, 0) to (3, 4) with a step of 1, the distance is 5 and the factor 0.2, which gives
    // (0.6, 0.8). The test for 0 matters when `maxStep` is negative, where equal points would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
/// Closer together than `MIN_LENGTH`.
template <glm::length_t N>
bool Approximately(const Vec<N>& a, const Vec<N>& b) {
    return SqrLength(a - b) < MIN_LENGTH * MIN_LENGTH;
}
template <glm::length_t N>
bool IsFinite(const Vec<N>& v) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}
/// In degrees, from 0 to 180; 0 when either has no direction.
template <glm::length_t N>
float Angle(const Vec<N>& from, const Vec<N>& to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the quotient just past 1 for parallel vectors, where `acos` would give
    // NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // From `FORWARD` to `RIGHT` around `UP` is +90. Opposite vectors have no cross product, so
    // they give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    // A normal too short to have a direction becomes zero here, which leaves `v` as it is.
    return v - unit * Dot(v, unit);
}
/// Without its height.
constexpr Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
