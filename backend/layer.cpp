#include "backend/layer.h"

#include "backend/requests/register_types.h"

namespace backend {

void RegisterBackendTypes(TypeRegistry& types) { RegisterRequestsTypes(types); }

}  // namespace backend
