#pragma once

#include "backend/layer.h"

/// Carries gameplay events to our own topics and to outside SDKs.
namespace analytics {

using namespace backend;

/// Adds the types of every folder of this layer.
void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace analytics
