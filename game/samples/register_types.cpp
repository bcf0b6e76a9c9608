/*
 * Adds the sample components to the registry it is given. A new sample needs its own `Add` here to
 * be registered along with them.
 */
#include "game/samples/register_types.h"

#include "engine/types/type_registry.h"
#include "game/samples/enemy_controller.h"
#include "game/samples/health_asset_sample.h"
#include "game/samples/health_ui_sample.h"
#include "game/samples/sample_level_manager.h"

namespace game {

void RegisterSamplesTypes(TypeRegistry& types) {
    types.Add<EnemyController>();
    types.Add<HealthAssetSample>();
    types.Add<HealthUISample>();
    types.Add<SampleLevelManager>();
}

}  // namespace game
