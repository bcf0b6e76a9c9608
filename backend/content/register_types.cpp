/*
 * Adds the component LocalizedTextBehaviour to the type registry that the caller passes.
 */
#include "backend/content/register_types.h"

#include "backend/content/localized_text_behaviour.h"
#include "engine/types/type_registry.h"

namespace backend {

void RegisterContentTypes(TypeRegistry& types) { types.Add<LocalizedTextBehaviour>(); }

}  // namespace backend
