/*
 * Fills one registry with the types of the whole layer, folder by folder. A new folder needs its
 * include and its call here, or its types stay out of the registry.
 */
#include "analytics/layer.h"

#include "analytics/attribution/register_types.h"
#include "analytics/center/register_types.h"
#include "analytics/client/register_types.h"
#include "analytics/location/register_types.h"
#include "analytics/providers/register_types.h"
#include "analytics/pubsub/register_types.h"

namespace analytics {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    RegisterCenterTypes(types);
    RegisterProvidersTypes(types);
    RegisterClientTypes(types);
    RegisterPubSubTypes(types);
    RegisterLocationTypes(types);
    RegisterAttributionTypes(types);
}

}  // namespace analytics
