#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_actor.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Keeps an active, non-kinematic `Rigidbody`, its transform and its actor in agreement.
class DynamicBody {
public:
    DynamicBody(BulletWorld& world, Ref<Rigidbody> body);

    void Attach(const Ref<Collider>& collider);
    void Detach(const Ref<Collider>& collider);
    void MarkSettingsChanged() { _settingsChanged = true; }

    /// Brings the actor up to date with the colliders, the settings and the transform.
    void Sync();
    void BeginStep();
    void EndStep();

    void ShowTruePose();
    /// From 0 at the step before the last to 1 at the last.
    void ShowBetweenSteps(float fraction);

private:
    btRigidBody& Rigid() const { return static_cast<btRigidBody&>(_actor->GetObject()); }
    void ApplySettings();
    void FollowTransform();
    void Show(const RigidPose& pose);

    BulletWorld& _world;
    Ref<Rigidbody> _body;
    /// Oldest first.
    std::vector<Ref<Collider>> _colliders;
    std::optional<PhysicsActor> _actor;
    bool _formChanged = true;
    bool _settingsChanged = true;
    bool _moved = false;
    bool _hasStepped = false;
    Vec3 _lastForce;

    /// The true pose, which `FixedUpdate` may have moved on from where the last step left it.
    RigidPose _pose;
    RigidPose _lastStep;
    RigidPose _stepBefore;
    /// What the transform was last given, and what it read then. If it reads otherwise now, someone has moved it.
    RigidPose _given;
    RigidPose _seen;
    std::uint32_t _seenVersion;
};

}  // namespace engine
