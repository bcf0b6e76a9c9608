#pragma once

#include "engine/math/vector.h"

namespace engine {

/// One step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots.
/// `velocity` carries over from one step to the next.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITE);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITE);

}  // namespace engine
