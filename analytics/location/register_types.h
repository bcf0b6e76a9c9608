/*
 * Declares the location folder's registration step, which RegisterAnalyticsTypes calls.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterLocationTypes(TypeRegistry& types);

}  // namespace analytics
