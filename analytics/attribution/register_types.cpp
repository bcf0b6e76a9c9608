/*
 * Adds the attribution module's described classes to the type registry. A new one has to be listed
 * here before a search of the registry can find it.
 */
#include "analytics/attribution/register_types.h"

#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/idfa_manager.h"
#include "analytics/attribution/sentry_dsn_data_asset.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterAttributionTypes(TypeRegistry& types) {
    types.Add<IdfaEditorBridge, IdfaAndroidBridge, IdfaInternalManager, IdfaManager, AttributionManager,
              SentryDSNDataAsset>();
}

}  // namespace analytics
