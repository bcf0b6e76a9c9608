/*
 * Declares the one call that enters the render types in a registry.
 */
#pragma once

#include "engine/fwd.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
