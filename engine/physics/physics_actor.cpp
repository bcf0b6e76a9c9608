/*
 * Turns a set of colliders into one Bullet collision object that stays in the world as long as the
 * actor lives. The constructor gives each collider a convex shape and a frame relative to the
 * anchor, Assemble joins them and fixes `_centre`, and Place uses that offset to turn anchor poses
 * into Bullet's, so the three must run in this order. Bodies that sleep nearby are woken when an
 * actor moves or goes, and when a plain collision object appears.
 */
#include "engine/physics/physics_actor.h"

namespace engine {
namespace {

/// Things that are scaled down to nothing keep this much.
constexpr float SMALLEST_EXTENT = 0.001f;
/// Bullet wraps a hull in a skin, which by default is thick enough to show as a gap.
constexpr float HULL_SKIN = 0.01f;

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape::Box& box) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box.halfExtents, SMALLEST_EXTENT)));
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape::Capsule& capsule) {
    const float radius = std::max(capsule.radius, SMALLEST_EXTENT);
    // Without a spine the capsule is a ball. Otherwise Bullet wants the whole distance between the
    // cap centres: a `halfSpine` of 0.5 is passed as 1.
    if (capsule.halfSpine <= 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, capsule.halfSpine * 2);
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape::Hull& hull) {
    // The constructor leaves out a collider whose shape is null, so an empty hull never becomes a
    // part.
    if (hull.points.empty()) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(HULL_SKIN);
    // `false` puts off the bounds, which are then worked out once for all points by
    // `recalcLocalAabb`.
    for (const Vec3& point : hull.points) shape->addPoint(ToBullet(point), false);
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace

PhysicsActor::PhysicsActor(BulletWorld& world, Motion motion, Ref<Rigidbody> body,
                           std::span<const Ref<Collider>> colliders, const Transform& anchor, const RigidPose& pose)
    : _world(world), _motion(motion), _body(body) {
    for (const Ref<Collider>& collider : colliders) {
        const Transform& transform = collider->GetTransform();
        const ColliderShape described = collider->Shape(transform.WorldScale());
        auto shape = std::visit([](const auto& form) { return MakeShape(form); }, described.form);
        if (!shape) continue;
        const btTransform frame =
            ToBullet(RigidPose::Between(anchor, transform)) * ToBullet(RigidPose{described.center});
        _parts.push_back({collider, std::move(shape), frame});
    }
    // Read from the colliders, not the parts, so a first collider that yielded no shape still
    // decides both.
    if (!colliders.empty()) {
        _layer = colliders.front()->Layer();
        _isTrigger = colliders.front()->IsTrigger();
    }

    if (motion == Motion::DYNAMIC) {
        // A mass above zero is what makes Bullet treat the body as dynamic.
        _object = std::make_unique<btRigidBody>(1.0f, nullptr, &Assemble());
    } else {
        _object = std::make_unique<btCollisionObject>();
        _object->setCollisionShape(&Assemble());
        if (_isTrigger)
            _object->setCollisionFlags(_object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet multiplies the values of the two sides, so these leave the say to the body.
        _object->setFriction(1);
        _object->setRestitution(1);
        // Two sleepers are never tested against each other, and a kinematic body must find the triggers that stand
        // still.
        _object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    // Leads from Bullet's object back to this actor.
    _object->setUserPointer(this);
    Place(pose);

    if (btRigidBody* rigid = btRigidBody::upcast(_object.get())) {
        _world.Dynamics().addRigidBody(rigid);
    } else {
        _world.Dynamics().addCollisionObject(_object.get());
        // A new rigid body starts awake, but a plain object does not disturb sleepers by itself.
        WakeNeighbours();
    }
}

PhysicsActor::~PhysicsActor() {
    // Must come before the removal, or a body asleep on top of this one would stay hanging in the
    // air.
    WakeNeighbours();
    _world.Dynamics().removeCollisionObject(_object.get());
}

// Sharing a body rules a pair out, so a trigger on a body ignores that body's own solid colliders.
// Two actors that are neither triggers nor dynamic have nothing to do with each other.
bool PhysicsActor::Meets(const PhysicsActor& other) const {
    if (_parts.empty() || other._parts.empty() || _body == other._body) return false;
    const bool matters =
        _isTrigger || other._isTrigger || _motion == Motion::DYNAMIC || other._motion == Motion::DYNAMIC;
    return matters && _world.LayersMeet(_layer, other._layer);
}

void PhysicsActor::MoveTo(const RigidPose& pose) {
    // Called at the old place for those that lose their support, and again at the new one for
    // those that are now touched.
    WakeNeighbours();
    Place(pose);
    _world.Dynamics().updateSingleAabb(_object.get());
    // Bullet ignores this for static objects, so only a dynamic body is woken by it.
    _object->activate();
    WakeNeighbours();
}

// Moves the origin from the anchor to the centre and rebases the part frames to match, so that the
// object's transform times a part's frame still gives the part's place in the world.
btCollisionShape& PhysicsActor::Assemble() {
    if (_parts.empty()) return _placeholder;
    if (_parts.size() == 1) {
        _centre = std::exchange(_parts.front().frame, btTransform::getIdentity());
        return *_parts.front().shape;
    }

    std::optional<Bounds> all;
    for (const Part& part : _parts) {
        btVector3 min, max;
        part.shape->getAabb(part.frame, min, max);
        const Bounds own = Bounds::FromMinMax(FromBullet(min), FromBullet(max));
        if (!all) all = own;
        all->Encapsulate(own);
    }
    // The middle of the joint bounds serves as centre of mass. Boxes one wide at x = 0 and x = 2
    // span -0.5 to 2.5, so the centre is 1 and their frames become -1 and 1.
    _centre.setOrigin(ToBullet(all->center));

    _compound = std::make_unique<btCompoundShape>(false);
    for (Part& part : _parts) {
        part.frame = _centre.inverseTimes(part.frame);
        // Children are added in the order of `_parts`, which `ColliderAt` relies on.
        _compound->addChildShape(part.frame, part.shape.get());
    }
    return *_compound;
}

void PhysicsActor::Place(const RigidPose& pose) {
    const btTransform frame = ToBullet(pose) * _centre;
    if (btRigidBody* rigid = btRigidBody::upcast(_object.get())) {
        // Unlike `setWorldTransform`, this also renews the interpolation transform and the inertia
        // in world space.
        rigid->setCenterOfMassTransform(frame);
    } else {
        _object->setWorldTransform(frame);
    }
}

// Searches around the object's present transform, with a margin for bodies that rest at a small
// gap. The actor may find itself, but `Meets` turns it down for having the same body.
void PhysicsActor::WakeNeighbours() {
    constexpr float REACH = 0.05f;
    const btVector3 reach(REACH, REACH, REACH);
    btVector3 min, max;
    _object->getCollisionShape()->getAabb(_object->getWorldTransform(), min, max);
    _world.ForEachIn(min - reach, max + reach, [this](const PhysicsActor& other) {
        if (Meets(other)) other._object->activate();
    });
}

}  // namespace engine
