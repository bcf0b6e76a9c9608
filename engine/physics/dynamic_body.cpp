/*
 * Carries a moving body's state between its transform, its Rigidbody fields and Bullet. Sync takes
 * over outside moves and builds or updates the actor, so it has to come before the first step.
 * BeginStep hands speeds and pushes to Bullet, and EndStep reads the result back. In between, the
 * Show methods write either the true pose or a blend of the last two steps to the transform. The
 * true pose is held apart from what is shown, so drawing a blend does not disturb the simulation.
 */
#include "engine/physics/dynamic_body.h"

#include <algorithm>

#include "engine/system/time.h"

namespace engine {
namespace {

// A body sleeps after two seconds below both: units per second, and radians per second.
constexpr float SLEEP_SPEED = 0.1f;
constexpr float SLEEP_SPIN = 0.5f;

/// Bullet takes the share of the speed that is lost in a second.
float Damping(float drag) { return 1 - std::exp(-drag); }

}  // namespace

DynamicBody::DynamicBody(BulletWorld& world, Ref<Rigidbody> body)
    : _world(world), _body(body), _seenVersion(body->GetTransform().PoseVersion()) {
    // `_given` is the pose last written to the transform and `_seen` is what the transform then
    // read back. The two can differ by rounding, so both are kept.
    _pose = _lastStep = _stepBefore = _given = _seen = RigidPose::Of(body->GetTransform());
}

void DynamicBody::Attach(const Ref<Collider>& collider) {
    // Kept sorted, so the order of the parts does not depend on the order of attaching.
    _colliders.insert(std::lower_bound(_colliders.begin(), _colliders.end(), collider), collider);
    _formChanged = true;
}

void DynamicBody::Detach(const Ref<Collider>& collider) {
    if (std::erase(_colliders, collider) > 0) _formChanged = true;
}

void DynamicBody::Sync() {
    // Comes first, so that a new actor is built at the pose the transform has now.
    FollowTransform();
    if (_formChanged) {
        _actor.emplace(_world, PhysicsActor::Motion::DYNAMIC, _body, _colliders, _body->GetTransform(), _pose);
    } else if (_moved) {
        _actor->MoveTo(_pose);
    }
    // A rebuilt actor has a new rigid body, which needs the settings even if none has changed.
    if (_formChanged || _settingsChanged) ApplySettings();
    _formChanged = _settingsChanged = _moved = false;
}

void DynamicBody::BeginStep() {
    Rigidbody& body = *_body;
    btRigidBody& rigid = Rigid();
    // Taken out and cleared together, so each push counts for one step only.
    const Rigidbody::Pushes pushes = std::exchange(body._pushes, {});

    // Moves the moment from the world's origin to the centre of mass. An impulse (0, 1, 0) at x =
    // 3 has moment 3 about z; with the centre at x = 2, subtracting 2 leaves 1, the true arm.
    const Vec3 moment = pushes.moment - Cross(FromBullet(rigid.getCenterOfMassPosition()), pushes.impulse);
    const Vec3 spin = body._angularVelocity + FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(moment));
    const Vec3 angularVelocity = spin * body.freezeRotation.Freedom();

    // Setting a velocity does not wake a body in Bullet. Waking it only on a change lets a body
    // under a constant force fall asleep. The exact comparison works because EndStep copied these
    // values from Bullet.
    if (body._velocity != FromBullet(rigid.getLinearVelocity()) ||
        angularVelocity != FromBullet(rigid.getAngularVelocity()) || pushes.force != _lastForce) {
        rigid.activate();
    }
    rigid.setLinearVelocity(ToBullet(body._velocity));
    rigid.setAngularVelocity(ToBullet(angularVelocity));
    rigid.applyCentralForce(ToBullet(pushes.force));
    _lastForce = pushes.force;
}

void DynamicBody::EndStep() {
    const btRigidBody& rigid = Rigid();
    _body->_velocity = FromBullet(rigid.getLinearVelocity());
    _body->_angularVelocity = FromBullet(rigid.getAngularVelocity());

    // A sleeping body keeps its pose exactly, without a trip through Bullet.
    if (rigid.isActive()) {
        const RigidPose reached = _actor->Pose();
        _pose.position = reached.position;
        // The way through Bullet's matrices would wear down a rotation that cannot have changed.
        if (_body->freezeRotation.Freedom() != Vec3(0)) _pose.rotation = reached.rotation;
    }
    _stepBefore = std::exchange(_lastStep, _pose);
    _hasStepped = true;
    Show(_pose);
}

void DynamicBody::ShowTruePose() {
    FollowTransform();
    Show(_pose);
}

void DynamicBody::ShowBetweenSteps(float fraction) {
    FollowTransform();
    const bool turns = _stepBefore.rotation != _lastStep.rotation;
    // Positions 2 and 4 at fraction 0.25 show 2.5. An unchanged rotation is passed on as it is, so
    // blending cannot alter it by rounding.
    Show({Lerp(_stepBefore.position, _lastStep.position, fraction),
          turns ? Lerp(_stepBefore.rotation, _lastStep.rotation, fraction) : _lastStep.rotation});
}

void DynamicBody::ApplySettings() {
    const Rigidbody& body = *_body;
    btRigidBody& rigid = Rigid();

    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(body.mass, inertia);
    // setMassProps changes only the local inertia, and BeginStep reads the world tensor before
    // Bullet would next update it.
    rigid.updateInertiaTensor();
    rigid.setLinearFactor(ToBullet(body.freezePosition.Freedom()));
    rigid.setAngularFactor(ToBullet(body.freezeRotation.Freedom()));
    // The gyroscopic term would turn the body around frozen axes.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // The flag above keeps the world from replacing this body's own gravity.
    rigid.setGravity(ToBullet(body.useGravity ? _world.Gravity() : Vec3(0)));
    // Drag 0 loses nothing, and drag 1 loses about 63% of the speed in a second.
    rigid.setDamping(Damping(body.drag), Damping(body.angularDrag));
    rigid.setFriction(body.friction);
    rigid.setRestitution(body.bounciness);
    rigid.setSleepingThresholds(SLEEP_SPEED, SLEEP_SPIN);
    rigid.activate();
}

void DynamicBody::FollowTransform() {
    const Transform& transform = _body->GetTransform();
    if (transform.PoseVersion() == _seenVersion) return;
    _seenVersion = transform.PoseVersion();

    // A move within a fixed step is drawn as part of that step's motion, any other as a jump.
    const bool jumps = !Time::InFixedStep() || !_hasStepped;
    const RigidPose now = RigidPose::Of(transform);
    const auto follow = [&](auto member) {
        // Compared with what was read back, not with what was written, so rounding in the
        // transform does not pass for a move. Position and rotation are followed separately:
        // moving an object leaves its simulated rotation alone.
        if (now.*member == _seen.*member) return;
        _pose.*member = _given.*member = _seen.*member = now.*member;
        // With both steps at the new place, the blend has nothing to slide across.
        if (jumps) _stepBefore.*member = _lastStep.*member = now.*member;
        _moved = true;
    };
    follow(&RigidPose::position);
    follow(&RigidPose::rotation);
}

void DynamicBody::Show(const RigidPose& pose) {
    if (pose == _given) return;
    Transform& transform = _body->GetTransform();
    transform.SetPosition(pose.position);
    if (pose.rotation != _given.rotation) transform.SetRotation(pose.rotation);
    _given = pose;
    // Read after both writes, so that FollowTransform does not mistake them for a move from
    // outside.
    _seen = RigidPose::Of(transform);
    _seenVersion = transform.PoseVersion();
}

}  // namespace engine
