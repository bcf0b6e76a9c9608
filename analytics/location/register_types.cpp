/*
 * Adds the location folder's single type, DeviceLocationManager, to the given registry.
 */
#include "analytics/location/register_types.h"

#include "analytics/location/device_location_manager.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterLocationTypes(TypeRegistry& types) { types.Add<DeviceLocationManager>(); }

}  // namespace analytics
