/*
 * Declares the providers folder's registration step, which RegisterAnalyticsTypes calls.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterProvidersTypes(TypeRegistry& types);

}  // namespace analytics
