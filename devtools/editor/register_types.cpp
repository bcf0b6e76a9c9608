/*
 * Adds the editor's panel, cells, frame counter, switches and canvas helper to a type registry in
 * one call, which RegisterDevtoolsTypes makes before it turns to the other folders.
 */
#include "devtools/editor/register_types.h"

#include "devtools/editor/canvas_helper.h"
#include "devtools/editor/fps_counter.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "devtools/editor/utility_functions.h"
#include "engine/types/type_registry.h"

namespace devtools {

void RegisterEditorTypes(TypeRegistry& types) {
    types.Add<InGameEditor, InGameEditorUI, InGameEditorCell, FPSCounter, UtilityFunctions, CanvasHelper>();
}

}  // namespace devtools
