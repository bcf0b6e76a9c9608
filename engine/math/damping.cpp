/*
 * Moves a value towards a target with the closed-form solution of a critically damped spring, so
 * long steps stay stable. The float version runs the vector one along x.
 */
#include "engine/math/damping.h"

namespace engine {

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset limits the speed: the spring then pulls towards current - offset, a
    // point nearer than the real target.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;

    // Positive once the step has passed the target as seen from the start. It then lands on the
    // target and stops.
    const bool overshoots = Dot(target - current, next - target) > 0;
    velocity = overshoots ? Vec3() : (velocity - stiffness * drift) * decay;
    return overshoots ? target : next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along = RIGHT * velocity;
    const float next = SmoothDamp(RIGHT * current, RIGHT * target, along, smoothTime, deltaTime, maxSpeed).x;
    velocity = along.x;
    return next;
}

}  // namespace engine
