#pragma once

// Private to this folder's .cpp files, as is every header that includes it.

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

namespace engine {

class PhysicsActor;

/// Where something stands in the world, without its scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    static RigidPose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    /// Of `inner` as seen from `outer`.
    static RigidPose Between(const Transform& outer, const Transform& inner);

    bool operator==(const RigidPose&) const = default;
};

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline RigidPose FromBullet(const btTransform& frame) {
    const btQuaternion q = frame.getRotation();
    return {FromBullet(frame.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

inline PhysicsActor& ActorOf(const btCollisionObject& object) {
    return *static_cast<PhysicsActor*>(object.getUserPointer());
}
inline PhysicsActor& ActorOf(const btBroadphaseProxy& proxy) {
    return ActorOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// Bullet's world with the parts it needs, and the settings' gravity and layer rules.
class BulletWorld : btOverlapFilterCallback {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }
    const Vec3& Gravity() const { return _gravity; }
    bool LayersMeet(int a, int b) const { return _partners[a].Contains(b); }

    /// Calls `visit` with each actor whose bounds reach into the box, in no fixed order.
    template <class Visit>
    void ForEachIn(const btVector3& min, const btVector3& max, Visit visit) {
        struct Visitor : btBroadphaseAabbCallback {
            explicit Visitor(Visit& each) : visit(each) {}
            bool process(const btBroadphaseProxy* proxy) override {
                visit(ActorOf(*proxy));
                return true;
            }
            Visit& visit;
        } visitor(visit);
        _broadphase.aabbTest(min, max, visitor);
    }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    Vec3 _gravity;
    std::array<LayerMask, LAYER_COUNT> _partners;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace engine
