/*
 * Keeps Bullet's world in agreement with the scene and steps it. Refresh only marks what has
 * changed; Synced then compares each collider with its mirror and leaves, moves or rebuilds it,
 * before the dynamic bodies sync themselves. Each physics step starts from that synced world, and
 * the bodies switch to their true poses before the fixed steps and to blended ones after them.
 */
#include "engine/physics/physics_world.h"

#include "engine/engine.h"

namespace engine {

bool PhysicsWorld::Fitting::IsLike(const Fitting& other) const {
    if (layer != other.layer || scale != other.scale || body != other.body) return false;
    // Two missing offsets are alike. One missing means that the collider joined or left a dynamic
    // body.
    if (!offset || !other.offset) return offset == other.offset;

    // An offset is worked out from two world poses, and so wavers as the body moves.
    constexpr float WAVER = 1e-3f;
    // The vector part's length is the sine of half the angle, so the limit of 0.001 allows about
    // 0.1 degrees. It is the same for a quaternion and its negative, which are one rotation.
    const Quat turn = Inverse(offset->rotation) * other.offset->rotation;
    return Distance(offset->position, other.offset->position) < WAVER && Length(Vec3(turn.x, turn.y, turn.z)) < WAVER;
}

PhysicsWorld::PhysicsWorld() {
    Engine& engine = Engine::Current();
    engine.At(FrameStep::BEFORE_FIXED_STEPS, {this, &PhysicsWorld::ShowTruePoses});
    engine.At(FrameStep::PHYSICS, {this, &PhysicsWorld::Step});
    engine.At(FrameStep::AFTER_FIXED_STEPS, {this, &PhysicsWorld::ShowBetweenSteps});
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Slot<PhysicsWorld>(); }

// Creates the mirror if the collider is new.
void PhysicsWorld::Refresh(const Ref<Collider>& collider) { _colliders[collider].changed = true; }

void PhysicsWorld::Remove(const Ref<Collider>& collider) {
    const auto mirror = _colliders.find(collider);
    if (mirror == _colliders.end()) return;
    TakeDown(collider, mirror->second);
    _colliders.erase(mirror);
}

void PhysicsWorld::Refresh(const Ref<Rigidbody>& body) {
    if (body->IsKinematic()) {
        _bodies.erase(body);
    } else {
        // An existing `DynamicBody` is kept, and only told that its settings changed.
        _bodies.try_emplace(body, _bullet, body).first->second.MarkSettingsChanged();
    }
    RefreshCollidersOf(*body);
}

void PhysicsWorld::Remove(const Ref<Rigidbody>& body) {
    _bodies.erase(body);
    RefreshCollidersOf(*body);
}

BulletWorld& PhysicsWorld::Synced() {
    // Colliders go first, because they attach to and detach from the bodies that are synced next.
    for (auto& [collider, mirror] : _colliders) Sync(collider, mirror);
    for (auto& [component, body] : _bodies) body.Sync();
    return _bullet;
}

void PhysicsWorld::Sync(const Ref<Collider>& collider, Mirror& mirror) {
    const Transform& transform = collider->GetTransform();
    const bool moved = std::exchange(mirror.poseVersion, transform.PoseVersion()) != transform.PoseVersion();
    if (!moved && !mirror.changed && mirror.fitting.layer == collider->Layer()) return;

    Fitting fitting{collider->Layer(), transform.WorldScale(), collider->AttachedBody()};
    // A trigger gets an actor of its own even on a dynamic body.
    const auto body = collider->IsTrigger() ? _bodies.end() : _bodies.find(fitting.body);
    if (body != _bodies.end()) fitting.offset = RigidPose::Between(fitting.body->GetTransform(), transform);

    const RigidPose before = std::exchange(mirror.pose, RigidPose::Of(transform));
    // The exchange stands first so that the mark is cleared whatever the comparison says. A
    // collider within a dynamic body has no actor here to move.
    if (!std::exchange(mirror.changed, false) && fitting.IsLike(mirror.fitting)) {
        if (mirror.actor && mirror.pose != before) mirror.actor->MoveTo(mirror.pose);
        return;
    }

    // Needs the old fitting to find the body to detach from, so it precedes the assignment.
    TakeDown(collider, mirror);
    mirror.fitting = fitting;
    if (body != _bodies.end()) {
        body->second.Attach(collider);
    } else {
        mirror.actor = std::make_unique<PhysicsActor>(_bullet, PhysicsActor::Motion::BY_TRANSFORM, fitting.body,
                                                      std::span(&collider, 1), transform, mirror.pose);
    }
}

// Also runs for colliders that were never attached, such as triggers on a dynamic body.
void PhysicsWorld::TakeDown(const Ref<Collider>& collider, Mirror& mirror) {
    mirror.actor.reset();
    const auto body = _bodies.find(mirror.fitting.body);
    if (body != _bodies.end()) body->second.Detach(collider);
}

void PhysicsWorld::RefreshCollidersOf(const Rigidbody& body) {
    for (const Ref<Collider>& collider : body.GetSceneObject().GetComponentsInChildren<Collider>()) {
        // Looks up without inserting, so a collider that is not mirrored stays out.
        const auto mirror = _colliders.find(collider);
        if (mirror != _colliders.end()) mirror->second.changed = true;
    }
}

void PhysicsWorld::ShowTruePoses() {
    for (auto& [component, body] : _bodies) body.ShowTruePose();
}

void PhysicsWorld::Step() {
    btDiscreteDynamicsWorld& dynamics = Synced().Dynamics();
    for (auto& [component, body] : _bodies) body.BeginStep();
    // With 0 substeps Bullet takes a single step of exactly the given length, without splitting or
    // interpolating.
    if (!_colliders.empty() || !_bodies.empty()) dynamics.stepSimulation(Time::FIXED_STEP, 0);
    for (auto& [component, body] : _bodies) body.EndStep();
    _contacts.Report(*dynamics.getDispatcher());
}

void PhysicsWorld::ShowBetweenSteps() {
    // Read once, so that all bodies are shown at the same moment.
    const float fraction = Time::FixedStepFraction();
    for (auto& [component, body] : _bodies) body.ShowBetweenSteps(fraction);
}

}  // namespace engine
