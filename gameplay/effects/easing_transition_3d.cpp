/*
 * Carries one physical piece through a burst and a homing flight. Launch hands the body to physics
 * with an impulse, then starts Fly, which waits, takes the body back by making it kinematic, and
 * drives Approach from 0 to 1. Settings, start and target must be set before Launch. A pooled
 * piece goes through all this again, so Launch resets what the last flight changed.
 */
#include "gameplay/effects/easing_transition_3d.h"

#include "core/toolkit/value_extension.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace gameplay {

Vec3 ConvertUIToWorldPos(const Vec3& screenPosition, float distance) {
    return Camera::Main()->ScreenPointToRay(screenPosition).PointAt(distance);
}

void Flight3D::Describe(Type<Flight3D>& type) {
    type.Name("Flight3D")
        .Field("minForce", &Flight3D::minForce)
        .Field("maxForce", &Flight3D::maxForce)
        .Field("forceDuration", &Flight3D::forceDuration)
        .Field("easingMove", &Flight3D::easingMove)
        .Field("moveDuration", &Flight3D::moveDuration)
        .Field("forceScale", &Flight3D::forceScale)
        .Field("startScale", &Flight3D::startScale)
        .Field("endScale", &Flight3D::endScale)
        .Field("forceEndRotation", &Flight3D::forceEndRotation)
        .Field("endRotation", &Flight3D::endRotation);
}

void EasingTransition3D::Describe(Type<EasingTransition3D>& type) {
    type.Name("EasingTransition3D")
        .Base<Flight3D>()
        .Sibling("rb", &EasingTransition3D::rb)
        .Sibling("_poolableObject", &EasingTransition3D::_poolableObject);
}

void EasingTransition3D::Launch() {
    // The previous flight left the body kinematic, and a kinematic body would not respond to the
    // impulse.
    rb->SetKinematic(false);
    GetTransform().SetPosition(startingPos);
    // With y at 1 the burst goes upward: even at the corners, the normalized y is about 0.58.
    const Vec3 direction{Random().Range(-1.0f, 1.0f), 1, Random().Range(-1.0f, 1.0f)};
    rb->AddImpulse(Normalized(direction) * Random().Range(minForce, maxForce));
    GetTransform().SetLocalScale(startScale);
    // Two flights at once would both move the piece and both finish it.
    _flight.Stop();
    _flight = StartRoutine(Fly());
}

Routine EasingTransition3D::Fly() {
    // The impulse is already acting during the delay, so a delay of 0.25 and a forceDuration of
    // 0.5 leave the piece to physics for 0.75 seconds.
    if (delayToStart > 0) co_await WaitForSeconds(delayToStart);
    if (forceDuration > 0) co_await WaitForSeconds(forceDuration);
    rb->SetKinematic(true);
    // Homing starts from wherever physics left the piece. The target point starts there too, so
    // without a target the piece stays in place.
    _targetPoint = _postForcePosition = GetTransform().Position();
    _postForceAngles = GetTransform().EulerAngles();

    Routine approach =
        ValueExtension::FloatSubCountTo(0, 1, moveDuration, {this, &EasingTransition3D::Approach}, {}, easingMove);
    co_await approach;

    // Listeners run while the piece is still in use, before it is released or destroyed.
    easeCompletedEvent.Invoke(this);
    if (_poolableObject) {
        _poolableObject->SetState(PoolObjectState::CAN_RESPAWN);
    } else {
        Destroy(GetSceneObject());
    }
}

void EasingTransition3D::Approach(float share) {
    // If the target disappears in flight, the last known point is kept and the piece finishes
    // there.
    if (target) _targetPoint = targetIsInUI ? ConvertUIToWorldPos(target->Position()) : target->Position();
    GetTransform().SetPosition(Lerp(_postForcePosition, _targetPoint, share));
    if (forceScale) GetTransform().SetLocalScale(Lerp(startScale, endScale, share));
    if (forceEndRotation) GetTransform().SetLocalEulerAngles(Lerp(_postForceAngles, endRotation, share));
}

}  // namespace gameplay
