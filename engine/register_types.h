#pragma once

#include "engine/fwd.h"

namespace engine {

/// Adds the types of every folder of the engine. Each `Engine` does this for itself.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
