/*
 * Adds the console's types, from the log view to its rows and the list's data source, to the
 * registry the caller passes in.
 */
#include "devtools/console/register_types.h"

#include "devtools/console/cell_script.h"
#include "devtools/console/log_button.h"
#include "devtools/console/log_system.h"
#include "devtools/console/log_template.h"
#include "devtools/console/recyclable_scroller.h"
#include "engine/types/type_registry.h"

namespace devtools {

void RegisterConsoleTypes(TypeRegistry& types) {
    types.Add<LogSystem, LogTemplate, CellScript, RecyclableScroller, LogButton>();
}

}  // namespace devtools
