#pragma once

#include <string>

#include "core/toolkit/singleton.h"
#include "devtools/layer.h"
#include "engine/types/value_type.h"

namespace devtools {

class InGameEditorCell;
class InGameEditorUI;
class TypeSerialization;

/// The host of the testers' in-game editor: the templates of the panel and its rows, the open button and frame
/// counter settings, the stored choice between the editor and the console, and the one panel of the run. For anyone
/// but a tester it builds nothing.
class InGameEditor : public core::DataAssetSingleton<InGameEditor> {
public:
    static constexpr const char* RESOURCE_PATH = "InGameEditor/InGameEditor";
    static constexpr const char* DISPLAY_CONSOLE_BY_DEFAULT_KEY = "displayConsoleByDefault";

    enum class EditorButtonPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

    struct TemplatesRefs {
        static void Describe(Type<TemplatesRefs>& type);

        /// Only its height is read: the height of a row.
        Ref<InGameEditorCell> cellTemplate;
        Ref<InGameEditorCell> genericCellTemplate;
        Ref<InGameEditorCell> groupCellTemplate;
        Ref<InGameEditorCell> instanceCellTemplate;
        Ref<InGameEditorCell> methodCellTemplate;
        Ref<TypeSerialization> unknownTypeSerialization;
        Ref<TypeSerialization> enumSerialization;
        /// By the member type's full name, such as "int" or "Vec3".
        NamedList<Ref<TypeSerialization>> typeSerializationsTemplates;
        Ref<InGameEditorUI> editorUITemplate;
    };

    struct OpenEditorButtonVariables {
        static void Describe(Type<OpenEditorButtonVariables>& type);

        bool enabled = true;
        EditorButtonPosition position = EditorButtonPosition::TopCenter;
        /// It is there, but cannot be seen.
        bool isInvisible = true;
    };

    struct ShowFPS {
        static void Describe(Type<ShowFPS>& type);

        bool enabled = true;
    };

    static void Describe(Type<InGameEditor>& type);

    /// The asset at `RESOURCE_PATH`, else the settings asset of its type.
    static Ref<InGameEditor> Get();
    /// The start-up hook, once the first scene has loaded.
    static void OnGameStartStatic();

    Ref<InGameEditorUI> EditorUITemplate();
    /// The one panel: unset for anyone but a tester.
    Ref<InGameEditorUI> EditorCanvas();
    void OnInit() override {}
    void OnGameStart();

    void Show();
    void Hide();
    /// Between the editor and the console.
    void Switch();
    void UpdatePlayerPrefsView();

    TemplatesRefs templatesRefs;
    OpenEditorButtonVariables openEditorButtonVariables;
    ShowFPS showFPSCounter;
    /// The panel shows the console rather than the editor.
    bool displayConsoleByDefault = true;

private:
    void PlacePanel();
    void RebuildPanelLayout();

    Ref<InGameEditorUI> _editorCanvas;
};

void Describe(EnumType<InGameEditor::EditorButtonPosition>& type);

}  // namespace devtools
