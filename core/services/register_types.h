#pragma once

#include "core/layer.h"

namespace core {

void RegisterServicesTypes(TypeRegistry& types);

}  // namespace core
