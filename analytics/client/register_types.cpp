/*
 * Adds the analytics client, its provider, the provider's configuration and the device record to
 * the given registry.
 */
#include "analytics/client/register_types.h"

#include "analytics/client/google_tarvalytics.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterClientTypes(TypeRegistry& types) {
    types.Add<TarvalyticsClient, GoogleTarvalytics, GoogleTarvalyticsConfig, CommonTarvalyticsDataStore>();
}

}  // namespace analytics
