/*
 * Declares the one call that enters the client types in a registry.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterClientTypes(TypeRegistry& types);

}  // namespace analytics
