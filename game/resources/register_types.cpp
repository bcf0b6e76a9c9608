/*
 * Adds the resource types to the registry that the caller passes in: the nodes with their
 * respawning and slicing, the pickups with their emitter and collector, and the popup that shows
 * what was collected. Data assets, runtime sets and events are listed beside the behaviours that
 * use them.
 */
#include "game/resources/register_types.h"

#include "engine/types/type_registry.h"
#include "game/resources/resource_collect_ui.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_cuts.h"
#include "game/resources/resource_data.h"
#include "game/resources/resource_respawner.h"
#include "game/resources/resource_reward.h"
#include "game/resources/resource_reward_collector_controller.h"
#include "game/resources/resource_reward_data.h"
#include "game/resources/resource_reward_emitter.h"
#include "game/resources/resource_slicer.h"
#include "game/resources/ressource_asset_swapper.h"

namespace game {

// Nothing here finds types by itself, so a new resource type needs its header above and its own
// line below. Events belong here too, since behaviours take them by injection.
void RegisterResourceTypes(TypeRegistry& types) {
    types.Add<ResourceData>();
    types.Add<ResourceDataSet>();
    types.Add<ResourceController>();
    types.Add<ResourcesControllerIngameSet>();
    types.Add<ResourceHarvestedEvent>();
    types.Add<ResourceSuddenDeathEvent>();
    types.Add<ResourceRespawner>();
    types.Add<ResourceRespawnerData>();
    types.Add<RessourceAssetSwapper>();
    types.Add<ResourceSlicer>();
    types.Add<ResourceSlicerData>();
    types.Add<ResourceCuts>();
    types.Add<ResourceRewardData>();
    types.Add<ResourceRewardDataSet>();
    types.Add<ResourceReward>();
    types.Add<ResourcesRewardIngameSet>();
    types.Add<ResourceRewardCollectedEvent>();
    types.Add<ResourceRewardEmitter>();
    types.Add<ResourceRewardEmitterData>();
    types.Add<ResourceRewardCollectorController>();
    types.Add<ResourceRewardCollectorData>();
    types.Add<CollectEvent>();
    types.Add<ResourceCollectUI>();
}

}  // namespace game
