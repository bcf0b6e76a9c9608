/*
 * Declares the one call that registers the center's types.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterCenterTypes(TypeRegistry& types);

}  // namespace analytics
