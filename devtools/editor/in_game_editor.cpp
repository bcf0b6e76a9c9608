/*
 * Owns the in-game editor's panel: finds or creates it, keeps it across scenes, and shows or hides
 * its two views, the console and the parameters. `Get` supplies the one settings asset, and
 * `OnGameStart` uses it to place a hidden panel over the first frames. Nearly everything else
 * reaches the panel through `EditorCanvas`, which gives nothing to users who are not testers, so
 * callers have to accept an unset panel. `displayConsoleByDefault` selects the view and is
 * mirrored in `DataCache`, from which `Show` reads it back.
 */
#include "devtools/editor/in_game_editor.h"

#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/sequence.h"
#include "devtools/console/log_system.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace devtools {
namespace {

/// Leaves an unset object alone.
constexpr auto SetActive = core::SceneObjectExtensions::SetActiveIfNeeded;

struct Host {
    Ref<InGameEditor> instance;
};

// Accepts an unset button, as `SetActive` accepts an unset object, so a panel without some of its
// parts still works.
void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void Describe(EnumType<InGameEditor::EditorButtonPosition>& type) {
    using Position = InGameEditor::EditorButtonPosition;
    type.Name("Tarvex.InGame.Editor.InGameEditor+EditorButtonPosition")
        .Value("TopLeft", Position::TopLeft)
        .Value("TopCenter", Position::TopCenter)
        .Value("TopRight", Position::TopRight)
        .Value("BottomLeft", Position::BottomLeft)
        .Value("BottomCenter", Position::BottomCenter)
        .Value("BottomRight", Position::BottomRight);
}

// The row templates are needed: `cell_tree.cpp` throws when it has to make a row from an unset
// one. `editorUITemplate` may stay empty, since `EditorUITemplate` then searches for a panel.
void InGameEditor::TemplatesRefs::Describe(Type<TemplatesRefs>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditor+TemplatesRefs")
        .Field("cellTemplate", &TemplatesRefs::cellTemplate)
        .Field("genericCellTemplate", &TemplatesRefs::genericCellTemplate)
        .Field("groupCellTemplate", &TemplatesRefs::groupCellTemplate)
        .Field("instanceCellTemplate", &TemplatesRefs::instanceCellTemplate)
        .Field("methodCellTemplate", &TemplatesRefs::methodCellTemplate)
        .Field("unknownTypeSerialization", &TemplatesRefs::unknownTypeSerialization)
        .Field("enumSerialization", &TemplatesRefs::enumSerialization)
        .Field("typeSerializationsTemplates", &TemplatesRefs::typeSerializationsTemplates)
        .Field("editorUITemplate", &TemplatesRefs::editorUITemplate);
}

void InGameEditor::OpenEditorButtonVariables::Describe(Type<OpenEditorButtonVariables>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditor+OpenEditorButtonVariables")
        .Field("enabled", &OpenEditorButtonVariables::enabled)
        .Field("position", &OpenEditorButtonVariables::position)
        .Field("isInvisible", &OpenEditorButtonVariables::isInvisible);
}

void InGameEditor::ShowFPS::Describe(Type<ShowFPS>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditor+ShowFPS").Field("enabled", &ShowFPS::enabled);
}

void InGameEditor::Describe(Type<InGameEditor>& type) {
    type.Name("Tarvex.InGame.Editor.InGameEditor")
        .Base<DataAssetSingleton>()
        .Field("templatesRefs", &InGameEditor::templatesRefs)
        .Field("openEditorButtonVariables", &InGameEditor::openEditorButtonVariables)
        .Field("showFPSCounter", &InGameEditor::showFPSCounter)
        .Field("displayConsoleByDefault", &InGameEditor::displayConsoleByDefault)
        .Method("Show", &InGameEditor::Show)
        .Method("Hide", &InGameEditor::Hide)
        .Method("Switch", &InGameEditor::Switch);
}

Ref<InGameEditor> InGameEditor::Get() {
    // A reference into the slot, so the assignments below fill the cache for later calls.
    Ref<InGameEditor>& held = Engine::Slot<Host>().instance;
    if (held) return held;
    held = Content::TryLoad<InGameEditor>(RESOURCE_PATH);
    // With no asset at the path, the singleton's own instance serves, so callers use the result
    // without a check.
    if (!held) held = Instance();
    return held;
}

void InGameEditor::OnGameStartStatic() { Get()->OnGameStart(); }

// A panel that is not part of a scene is taken to be the template. It is stored in
// `templatesRefs`, so the search stops once one has been found.
Ref<InGameEditorUI> InGameEditor::EditorUITemplate() {
    if (templatesRefs.editorUITemplate) return templatesRefs.editorUITemplate;
    for (const Ref<InGameEditorUI>& panel : FindComponents<InGameEditorUI>(Inactive::INCLUDE)) {
        if (!core::SceneObjectExtensions::IsSceneObject(&panel->GetSceneObject())) {
            templatesRefs.editorUITemplate = panel;
            break;
        }
    }
    return templatesRefs.editorUITemplate;
}

Ref<InGameEditorUI> InGameEditor::EditorCanvas() {
    // A panel already held is returned without asking again who the user is. While none is held,
    // each call by a tester repeats the search.
    if (_editorCanvas || !core::TarvexerChecker::IsTarvexer()) return _editorCanvas;
    // A panel already in the scene comes before a new copy, which avoids a second one.
    _editorCanvas = FindComponent<InGameEditorUI>();
    if (!_editorCanvas && EditorUITemplate()) {
        _editorCanvas = Instantiate(EditorUITemplate());
        std::string name = _editorCanvas->GetSceneObject().Name();
        // Takes the suffix off the copy's name, 7 characters long, so "Panel(Clone)" becomes
        // "Panel".
        if (const std::size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
        _editorCanvas->GetSceneObject().SetName(name);
    }
    return _editorCanvas;
}

void InGameEditor::OnGameStart() {
    if (!core::TarvexerChecker::IsTarvexer()) return;
    // Two steps on separate frames: the layout is rebuilt one frame after `PlacePanel` has
    // activated and filled the panel, not in the middle of that work.
    core::Sequence::Create()
        .AddFrameDelay(1)
        .AddAction({this, &InGameEditor::PlacePanel})
        .AddFrameDelay(1)
        .AddAction({this, &InGameEditor::RebuildPanelLayout})
        .Run(0);
}

void InGameEditor::PlacePanel() {
    const Ref<InGameEditorUI> panel = EditorCanvas();
    if (!panel) return;
    SceneObject& object = panel->GetSceneObject();
    // Detached first, so that the panel is a root object and does not go away with a parent when
    // scenes change.
    object.GetTransform().SetParent({}, Keep::LOCAL_POSE);
    object.SetActive(true);
    Scenes::KeepAcrossLoads(object);
    // The panel object itself stays active; only its main view and background go off, so `Show`
    // merely has to switch those on again.
    Hide();
    panel->CreateUI();
    // Inactive event systems count as well, so one that the game has switched off for now does not
    // get a rival.
    if (!FindComponent<EventSystem>(Inactive::INCLUDE)) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void InGameEditor::RebuildPanelLayout() {
    const Ref<InGameEditorUI> panel = EditorCanvas();
    if (panel && panel->editor) {
        if (const Ref<RectTransform> rect = core::SceneObjectExtensions::GetRectTransform(*panel->editor)) {
            Layout::RebuildNow(*rect);
        }
    }
}

void InGameEditor::Show() {
    const Ref<InGameEditorUI> panel = EditorCanvas();
    if (!panel) return;
    SetActive(panel->mainView, true);
    SetActive(panel->background, true);
    // The stored choice has to be read before `UpdatePlayerPrefsView`, which works from this
    // field. With nothing stored, the console opens.
    displayConsoleByDefault = core::DataCache::GetBool(DISPLAY_CONSOLE_BY_DEFAULT_KEY, true);
    UpdatePlayerPrefsView();
    // Called here as well as in `PlacePanel`, so `CreateUI` must cope with being run on every
    // opening.
    panel->CreateUI();
    panel->UpdateFavoriteView();
    // There may be no console, and the panel then opens without one.
    if (const Ref<LogSystem> console = LogSystem::GetInstance()) {
        console->SetClosed(false);
        console->FilterText();
    }
}

void InGameEditor::Hide() {
    const Ref<InGameEditorUI> panel = EditorCanvas();
    if (!panel) return;
    SetActive(panel->mainView, false);
    SetActive(panel->background, false);
}

// Makes the panel match `displayConsoleByDefault`. When it is true, the console parts are on, the
// editor parts are off, the logs button is disabled with its image shown, and the parameters
// button can be pressed. When it is false, all of this is reversed. The button of the open view is
// thus the disabled one.
void InGameEditor::UpdatePlayerPrefsView() {
    const Ref<InGameEditorUI> panel = EditorCanvas();
    if (!panel) return;
    const bool console = displayConsoleByDefault;
    SetActive(panel->editor, !console);
    SetActive(panel->editorFooter, !console);
    SetActive(panel->consoleFooter, console);
    SetActive(panel->logContainer, console);
    SetActive(panel->consoleElements, console);
    SetInteractable(panel->parametersButton, console);
    SetActive(panel->parametersImage, !console);
    SetInteractable(panel->logsButton, !console);
    SetActive(panel->logsImage, console);
}

void InGameEditor::Switch() {
    displayConsoleByDefault = !displayConsoleByDefault;
    // Without this write the next `Show` would read the old value and undo the switch.
    core::DataCache::SetBool(DISPLAY_CONSOLE_BY_DEFAULT_KEY, displayConsoleByDefault);
    UpdatePlayerPrefsView();
    if (displayConsoleByDefault) {
        // Comes after the view update, so the log container is already active when the console
        // refreshes its viewport.
        if (const Ref<LogSystem> console = LogSystem::GetInstance()) console->UpdateViewport();
    }
}

}  // namespace devtools
