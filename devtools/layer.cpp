/*
 * Registers the layer's types by passing one registry to the editor, widgets, console and sharing
 * folders in turn.
 */
#include "devtools/layer.h"

#include "devtools/console/register_types.h"
#include "devtools/editor/register_types.h"
#include "devtools/sharing/register_types.h"
#include "devtools/widgets/register_types.h"

namespace devtools {

void RegisterDevtoolsTypes(TypeRegistry& types) {
    RegisterEditorTypes(types);
    RegisterWidgetsTypes(types);
    RegisterConsoleTypes(types);
    RegisterSharingTypes(types);
}

}  // namespace devtools
