/*
 * Builds rotations from angles, axes and directions, and measures and blends them. Directions are
 * normalized first, and one without length leads to the identity instead of a division by zero.
 * Rotations passed in are expected to have unit length.
 */
#include "engine/math/quaternion.h"

namespace engine {

namespace {

// Expects the -180 to 180 degrees that atan2 gives: -90 becomes 270.
float WrapDegrees(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    // Rounding noise just below zero would otherwise read as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

// Crosses with another axis when `unit` is close to vertical, where the product with UP would
// shrink to nothing.
Vec3 AnyPerpendicular(const Vec3& unit) { return Normalized(Cross(std::abs(unit.y) < 0.9f ? UP : -FORWARD, unit)); }

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    // The columns are the turned axes. Column 2 is where forward ends up, and its y is negated
    // because a positive pitch looks down.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    // With `forward` along `up` there is no sideways axis to build from, so the shortest turn is
    // used.
    if (x == Vec3()) return FromToRotation(FORWARD, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions both parts of the quaternion below vanish, and any perpendicular
    // axis serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: for a right angle, w = 1 and a unit axis become about 0.707
    // each, which is a turn of 90 degrees.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation, so the absolute w keeps the result
    // within 180. Unlike acos, atan2 stays precise for tiny angles.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round, so `to` is negated, which leaves its
    // rotation the same.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns applies the scale before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
