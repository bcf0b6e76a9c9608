#pragma once

#include "backend/layer.h"

namespace backend {

void RegisterRequestsTypes(TypeRegistry& types);

}  // namespace backend
