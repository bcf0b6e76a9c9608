#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

/// Drops the fraction. A value beyond the type's range saturates, and NaN gives 0.
template <std::integral I = int>
constexpr I TruncateToInt(double value) {
    if (value != value) return 0;
    if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// Unlike `std::clamp`, it allows `min > max`; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into [0, length].
inline float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

}  // namespace engine
