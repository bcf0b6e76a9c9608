#pragma once

#include "core/toolkit/easings.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/pool/poolable_object.h"

namespace gameplay {

/// The point at that distance along the main camera's ray through a screen position.
Vec3 ConvertUIToWorldPos(const Vec3& screenPosition, float distance = 10);

/// How a collected piece bursts out and then homes in. The animator hands it to each of its pieces.
struct Flight3D {
    static void Describe(Type<Flight3D>& type);

    /// The range of the impulse, and how long the piece is left to it.
    float minForce = 0;
    float maxForce = 0;
    float forceDuration = 0;
    Easings::EasingFunctions easingMove = Easings::EasingFunctions::Linear;
    /// In real seconds.
    float moveDuration = 0;
    bool forceScale = false;
    Vec3 startScale{1};
    Vec3 endScale{1};
    bool forceEndRotation = false;
    Vec3 endRotation{1};
};

/// One piece that bursts out of a point and flies into a target. Then it goes back to its pool, or is destroyed.
class EasingTransition3D : public Component, public Flight3D {
public:
    static void Describe(Type<EasingTransition3D>& type);

    void Launch();

    Vec3 startingPos;
    /// It is followed while it moves.
    Ref<Transform> target;
    bool targetIsInUI = false;
    float delayToStart = 0;

    Event<Ref<EasingTransition3D>> easeCompletedEvent;

private:
    Routine Fly();
    void Approach(float share);

    Ref<Rigidbody> rb;
    /// Optional.
    Ref<PoolableObject> _poolableObject;

    Vec3 _postForcePosition;
    Vec3 _postForceAngles;
    Vec3 _targetPoint;
    RoutineHandle _flight;
};

}  // namespace gameplay
