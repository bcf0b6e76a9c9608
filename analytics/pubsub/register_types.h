/*
 * Declares the one function that adds this folder's types to a given registry.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

void RegisterPubSubTypes(TypeRegistry& types);

}  // namespace analytics
