#include "analytics/layer.h"

#include "analytics/center/register_types.h"

namespace analytics {

void RegisterAnalyticsTypes(TypeRegistry& types) { RegisterCenterTypes(types); }

}  // namespace analytics
