#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as the identity.
using Quat = glm::quat;

/// Degrees, applied z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns z to `forward`. The identity when `forward` has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }
/// In degrees.
float Angle(const Quat& from, const Quat& to);
/// Both take the short way round and clamp `t`.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
