#include "engine/physics/bullet_world.h"

#include "engine/content/content.h"
#include "engine/physics/physics_actor.h"
#include "engine/physics/physics_settings.h"

namespace engine {

RigidPose RigidPose::Between(const Transform& outer, const Transform& inner) {
    if (&outer == &inner) return {};
    return {outer.InverseTransformDirection(inner.Position() - outer.Position()),
            Inverse(outer.Rotation()) * inner.Rotation()};
}

BulletWorld::BulletWorld() {
    const PhysicsSettings defaults;
    const Ref<PhysicsSettings> authored = Content::TryLoad<PhysicsSettings>(PhysicsSettings::PATH);
    const PhysicsSettings& settings = authored ? *authored : defaults;
    _gravity = settings.gravity;
    for (int layer = 0; layer < LAYER_COUNT; ++layer) _partners[layer] = settings.PartnersOf(layer);

    _dynamics.getPairCache()->setOverlapFilterCallback(this);
    _dynamics.setForceUpdateAllAabbs(false);

    // Characters walk by moving their transforms, and so step into walls. Push them out fast, and without giving them
    // any speed.
    btContactSolverInfo& solver = _dynamics.getSolverInfo();
    solver.m_splitImpulse = true;
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = 0.9f;
    // Slower landings do not bounce, so that bouncy things come to rest.
    solver.m_restitutionVelocityThreshold = 1;
}

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return ActorOf(*first).Meets(ActorOf(*second));
}

}  // namespace engine
