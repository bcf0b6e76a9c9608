#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"

namespace engine {

/// One object in Bullet's world, for as long as this lives: a body with its solid colliders, or any other collider on
/// its own. Its form is fixed, so a change of form means a new actor.
class PhysicsActor {
public:
    struct Part {
        Ref<Collider> collider;
        std::unique_ptr<btConvexShape> shape;
        /// Relative to the object.
        btTransform frame;
    };

    enum class Motion { BY_TRANSFORM, DYNAMIC };

    /// The first collider decides the layer. The poses that it takes and gives are those of `anchor`.
    PhysicsActor(BulletWorld& world, Motion motion, Ref<Rigidbody> body, std::span<const Ref<Collider>> colliders,
                 const Transform& anchor, const RigidPose& pose);
    ~PhysicsActor();

    btCollisionObject& GetObject() const { return *_object; }
    std::span<const Part> Parts() const { return _parts; }
    /// By the child index of a contact point, which means nothing where there is only one part.
    const Ref<Collider>& ColliderAt(int index) const { return _parts[_compound ? index : 0].collider; }
    const Ref<Rigidbody>& Body() const { return _body; }
    bool IsTrigger() const { return _isTrigger; }
    bool Meets(const PhysicsActor& other) const;

    RigidPose Pose() const { return FromBullet(_object->getWorldTransform() * _centre.inverse()); }
    void MoveTo(const RigidPose& pose);

private:
    btCollisionShape& Assemble();
    void Place(const RigidPose& pose);
    void WakeNeighbours();

    BulletWorld& _world;
    Motion _motion;
    Ref<Rigidbody> _body;
    int _layer = 0;
    bool _isTrigger = false;
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    /// Stands in for the form of a body without colliders.
    btSphereShape _placeholder{0.5f};
    /// Bullet wants an object's origin at its centre of mass. This is that place, relative to the anchor.
    btTransform _centre = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> _object;
};

}  // namespace engine
