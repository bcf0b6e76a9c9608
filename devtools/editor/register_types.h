/*
 * Declares the one call through which the layer registers the editor's types.
 */
#pragma once

#include "devtools/layer.h"

namespace devtools {

void RegisterEditorTypes(TypeRegistry& types);

}  // namespace devtools
