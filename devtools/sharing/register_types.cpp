/*
 * Adds the handler type used by sharing to the registry it is given.
 */
#include "devtools/sharing/register_types.h"

#include "devtools/sharing/dropdown_handler.h"
#include "engine/types/type_registry.h"

namespace devtools {

void RegisterSharingTypes(TypeRegistry& types) { types.Add<DropdownHandler>(); }

}  // namespace devtools
