#pragma once

#include "core/layer.h"

/// The client of our HTTP API, with remote data, media and localisation.
namespace backend {

using namespace core;

/// Adds the types of every folder of this layer.
void RegisterBackendTypes(TypeRegistry& types);

}  // namespace backend
