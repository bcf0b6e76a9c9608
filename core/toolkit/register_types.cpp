#include "core/toolkit/register_types.h"

#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/vessor_log.h"
#include "core/toolkit/vessor_static_data.h"
#include "engine/types/type_registry.h"

namespace core {

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<MainThreadExecutor, ConsoleTagEnablerObject, VessorStaticData>();
}

}  // namespace core
