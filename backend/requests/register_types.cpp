#include "backend/requests/register_types.h"

#include "backend/requests/environment_checker.h"
#include "engine/types/type_registry.h"

namespace backend {

void RegisterRequestsTypes(TypeRegistry& types) { types.Add<EnvironmentCheckerBehaviour>(); }

}  // namespace backend
