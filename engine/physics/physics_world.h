#pragma once

#include <map>
#include <memory>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/dynamic_body.h"

namespace engine {

/// Mirrors the active colliders and bodies into Bullet, and steps them. Changes are only noted when they are made and
/// carried out before the next step or cast, so an object that is set up in several calls is built once.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    /// For one that has been activated or changed.
    void Refresh(const Ref<Collider>& collider);
    void Remove(const Ref<Collider>& collider);
    void Refresh(const Ref<Rigidbody>& body);
    void Remove(const Ref<Rigidbody>& body);

    /// Bullet's world, up to date with the scene.
    BulletWorld& Synced();

private:
    /// All that a collider's actor was built from, besides the collider's own fields.
    struct Fitting {
        bool IsLike(const Fitting& other) const;

        int layer = 0;
        Vec3 scale;
        Ref<Rigidbody> body;
        /// Its place in the body, if it is part of a `DynamicBody`.
        std::optional<RigidPose> offset;
    };

    struct Mirror {
        bool changed = true;
        std::uint32_t poseVersion = 0;
        RigidPose pose;
        Fitting fitting;
        /// Unless it is part of a `DynamicBody`.
        std::unique_ptr<PhysicsActor> actor;
    };

    void Sync(const Ref<Collider>& collider, Mirror& mirror);
    void TakeDown(const Ref<Collider>& collider, Mirror& mirror);
    void RefreshCollidersOf(const Rigidbody& body);
    void ShowTruePoses();
    void Step();
    void ShowBetweenSteps();

    BulletWorld _bullet;
    std::map<Ref<Collider>, Mirror> _colliders;
    std::map<Ref<Rigidbody>, DynamicBody> _bodies;
    ContactTracker _contacts;
};

}  // namespace engine
