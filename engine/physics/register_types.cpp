#include "engine/physics/register_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider>();
}

}  // namespace engine
