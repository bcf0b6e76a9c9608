#include "core/layer.h"

#include "core/services/register_types.h"
#include "core/toolkit/register_types.h"

namespace core {

void RegisterCoreTypes(TypeRegistry& types) {
    RegisterToolkitTypes(types);
    RegisterServicesTypes(types);
}

}  // namespace core
