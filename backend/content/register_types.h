/*
 * Declares the call that enters the content types in a registry.
 */
#pragma once

#include "backend/layer.h"

namespace backend {

void RegisterContentTypes(TypeRegistry& types);

}  // namespace backend
