#include "analytics/layer.h"

namespace analytics {

void RegisterAnalyticsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace analytics
