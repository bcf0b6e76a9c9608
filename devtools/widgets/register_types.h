/*
 * Declares the function that adds the widget classes to a registry.
 */
#pragma once

#include "devtools/layer.h"

namespace devtools {

void RegisterWidgetsTypes(TypeRegistry& types);

}  // namespace devtools
