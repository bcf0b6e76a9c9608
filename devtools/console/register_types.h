/*
 * Declares one function, which takes the devtools layer's type registry by reference.
 */
#pragma once

#include "devtools/layer.h"

namespace devtools {

void RegisterConsoleTypes(TypeRegistry& types);

}  // namespace devtools
