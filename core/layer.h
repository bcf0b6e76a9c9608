#pragma once

#include "engine/fwd.h"

/// The toolkit: documents, storage, timed steps, logging and the services host.
namespace core {

using namespace engine;

/// Adds the types of every folder of this layer.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace core
