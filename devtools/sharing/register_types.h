/*
 * Declares the function that enters the sharing types in a registry.
 */
#pragma once

#include "devtools/layer.h"

namespace devtools {

void RegisterSharingTypes(TypeRegistry& types);

}  // namespace devtools
