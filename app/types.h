#pragma once

#include "engine/fwd.h"

namespace app {

/// Adds the types of every layer.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace app
