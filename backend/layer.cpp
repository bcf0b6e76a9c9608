#include "backend/layer.h"

#include "backend/content/register_types.h"
#include "backend/requests/register_types.h"

namespace backend {

void RegisterBackendTypes(TypeRegistry& types) {
    RegisterRequestsTypes(types);
    RegisterContentTypes(types);
}

}  // namespace backend
