/*
 * Declares the single entry point that registers the attribution classes.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterAttributionTypes(TypeRegistry& types);

}  // namespace analytics
