/*
 * Adds the types of the buildings folder to the registry, grouped by topic: buildings, their
 * events, barracks, unit building, towers and the tower panel.
 */
#include "game/buildings/register_types.h"

#include "engine/types/type_registry.h"
#include "game/buildings/building_asset_swapper.h"
#include "game/buildings/building_build_ui.h"
#include "game/buildings/building_controller_runtime_set.h"
#include "game/buildings/building_data.h"
#include "game/buildings/building_events.h"
#include "game/buildings/debug_unit_spawner.h"
#include "game/buildings/tower_defense_ui.h"
#include "game/buildings/tower_defense_ui_item.h"
#include "game/buildings/tower_range_controller.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/buildings/unit_builder_events.h"

namespace game {

void RegisterBuildingsTypes(TypeRegistry& types) {
    types.Add<BuildingData, BuildingController, BuildingControllerRuntimeSet, BuildingAssetSwapper, BuildingBuildUI>();
    types.Add<BuildingBuildUpdatedEvent, BuildingBuiltEvent, BuildingDestroyedEvent>();
    types.Add<BuildingHpUpdatedEvent, BuildingAttackedEvent>();
    types.Add<BarracksData, BarracksController, BarracksControllerRuntimeSet, DebugUnitSpawner>();
    types.Add<UnitBuilderData, UnitBuilderController, UnitBuilderUpdateEvent, UnitBuyEvent, NotEnoughCoinsEvent>();
    // `TowerDefense`, its data and its runtime set come in through `tower_defense_ui.h`, which
    // reaches them by way of the upgrader's header.
    types.Add<TowerDefenseData, TowerDefense, TowerDefenseRuntimeSet, TowerRangeController>();
    types.Add<TowerDefenseUpgraderController, TowerDefenseInRangeEvent>();
    // Only the two concrete rows are added. The `TowerDefenseUIItem` template beneath them is not
    // listed, since each row names it as its base in `Describe`.
    types.Add<TowerDefenseUI, DamageUpgradeItem, FirerateUpgradeItem>();
}

}  // namespace game
