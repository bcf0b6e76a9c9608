/*
 * Adds the shared components to the type registry, along with the runtime set that the obstacles
 * need.
 */
#include "game/common/register_types.h"

#include "engine/types/type_registry.h"
#include "game/common/assets_swapper.h"
#include "game/common/collider_forwarder.h"
#include "game/common/follow.h"
#include "game/common/obstacles_quad_tree_system.h"
#include "game/common/pointer_forwarder.h"
#include "game/common/trigger_forwarder.h"

namespace game {

void RegisterCommonTypes(TypeRegistry& types) {
    types.Add<AssetsSwapper>();
    types.Add<ColliderForwarder>();
    types.Add<Follow>();
    // These three depend on each other: obstacles fill the set, and the system reads it and stores
    // itself there. `ObstaclesControllerAvoider` is a plain class and isn't added.
    types.Add<ObstacleController, ObstaclesRuntimeSet, ObstaclesQuadTreeSystem>();
    types.Add<PointerForwarder>();
    types.Add<TriggerForwarder>();
}

}  // namespace game
