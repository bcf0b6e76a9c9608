/*
 * Declares the call that adds the UI types to a registry.
 */
#pragma once

#include "engine/fwd.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
