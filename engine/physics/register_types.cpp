/*
 * Hands the physics settings, the rigidbody and the colliders to a type registry in one call.
 * Collider stands ahead of the shapes; SphereCollider, for one, names it as its base.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/types/type_registry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider>();
}

}  // namespace engine
