/*
 * Registers the types of six layers, core first and game last, before StartGame runs a hook or
 * loads a scene.
 */
#include "app/types.h"

#include "devtools/layer.h"
#include "game/layer.h"

namespace app {

void RegisterAllTypes(engine::TypeRegistry& types) {
    core::RegisterCoreTypes(types);
    gameplay::RegisterGameplayTypes(types);
    backend::RegisterBackendTypes(types);
    analytics::RegisterAnalyticsTypes(types);
    devtools::RegisterDevtoolsTypes(types);
    game::RegisterGameTypes(types);
}

}  // namespace app
