/*
 * Adds the level folder's assets, events and components to the registry it is given. A type that
 * is declared in this folder has to be listed here as well.
 */
#include "game/level/register_types.h"

#include "engine/types/type_registry.h"
#include "game/level/level_data.h"
#include "game/level/level_manager.h"
#include "game/level/world_bounds_controller.h"
#include "game/level/world_bounds_data.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<LevelData>();
    types.Add<LevelDataSet>();
    types.Add<LevelLoadedEvent>();
    types.Add<LevelLoadFailedEvent>();
    types.Add<LevelManager>();
    types.Add<WorldBoundsData>();
    types.Add<WorldBoundsController>();
}

}  // namespace game
