#pragma once

#include "core/layer.h"

namespace core {

void RegisterToolkitTypes(TypeRegistry& types);

}  // namespace core
