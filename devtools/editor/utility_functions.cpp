/*
 * Mirrors two editor settings in fields that a tester can change. OnCreated copies the current
 * settings into the fields, which are exposed in the "Utility" group, and a changed field has no
 * effect until Apply hands it to the scene objects and the open button.
 */
#include "devtools/editor/utility_functions.h"

#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/types/expose.h"

namespace devtools {

void UtilityFunctions::Describe(Type<UtilityFunctions>& type) {
    ExposeFieldAttribute utility;
    utility.GroupName = "Utility";
    ExposeMethodAttribute apply;
    apply.GroupName = "Utility";
    type.Name("Tarvex.InGame.Editor.UtilityFunctions")
        .Mark(ExposeClassAttribute{})
        .Field("console", &UtilityFunctions::console)
        .Field("fpsCounter", &UtilityFunctions::fpsCounter)
        .Field("showConsole", &UtilityFunctions::showConsole, utility)
        .Field("showFPS", &UtilityFunctions::showFPS, utility)
        .Method("Apply", &UtilityFunctions::Apply, apply);
}

void UtilityFunctions::OnCreated() {
    if (!GetTransform().Parent()) Scenes::KeepAcrossLoads(GetSceneObject());
    const Ref<InGameEditor> editor = InGameEditor::Get();
    // The setting says "invisible" and the field says "shown", so the value is inverted here and
    // inverted back in Apply.
    showConsole = !editor->openEditorButtonVariables.isInvisible;
    showFPS = editor->showFPSCounter.enabled;
}

void UtilityFunctions::Apply() {
    // During a quit nothing is applied, neither to the scene objects nor to the settings.
    if (Engine::QuitRequested()) return;
    if (console) console->SetActive(showConsole);
    if (fpsCounter) fpsCounter->SetActive(showFPS);
    const Ref<InGameEditor> editor = InGameEditor::Get();
    editor->openEditorButtonVariables.isInvisible = !showConsole;
    if (const Ref<InGameEditorUI> panel = editor->EditorCanvas()) panel->SetupButton(editor->openEditorButtonVariables);
}

}  // namespace devtools
