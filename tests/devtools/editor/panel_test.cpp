/*
 * Walks through the panel as a tester sees it: opening it, browsing groups and instances, row
 * colours, running methods, the empty state and the refusal for anyone who is not a tester. The
 * fixture spawns one Tunable named Scout, and each test decides when to start the tools, so it can
 * first remove that object or leave the answer unset. Rows are found by label even while
 * collapsed, so visibility is judged by whether a finger can reach them.
 */
#include "core/storage/data_cache.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

class PanelTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        // Spawned before the tools start, so it is there when the panel first lists live objects.
        tunable = Spawn<Tunable>(R"({"components": {"Tunable": {}}})");
        tunable->GetSceneObject().SetName("Scout");
    }

    /// Opens the panel with the hidden button at the top, and goes to the editor.
    void OpenEditor() {
        Tap("SafeArea/OpenButton");
        // With the console not set as the default view the editor already shows, and no tab has to
        // be tapped.
        if (!InGameEditor::Get()->displayConsoleByDefault) return;
        Tap("MainView/Header/EditorTab");
    }

    Ref<Tunable> tunable;
};

TEST_F(PanelTest, ATesterOpensTheEditorAndBrowsesTheGroups) {
    StartTools();
    EXPECT_FALSE(Named("SafeArea/MainView")->IsActiveSelf());
    Tap("SafeArea/OpenButton");
    EXPECT_TRUE(Named("MainView/Logs")->IsActiveSelf()) << "a first opening shows the console";

    Tap("MainView/Header/EditorTab");
    EXPECT_TRUE(Named("MainView/Editor")->IsActiveSelf());
    // The fallback is true, so reading false proves that choosing the editor tab was stored.
    EXPECT_TRUE(core::DataCache::GetBool(InGameEditor::DISPLAY_CONSOLE_BY_DEFAULT_KEY, true) == false);
    EXPECT_THAT(TakeProblems(), IsEmpty());
    const std::vector<std::string> groups = RowLabels(Panel()->cellsHolder);
    EXPECT_THAT(groups, Contains("Tunable"));
    EXPECT_THAT(groups, Contains("Utility"));
    // Row also finds inactive cells, so a collapsed row exists and only its reach can tell the two
    // states apart.
    EXPECT_FALSE(ScriptedFinger::CanReach(*Row("Scout"))) << "everything starts collapsed";

    Tap(Row("Tunable"));
    Tap(Row("Scout"));
    EXPECT_TRUE(ScriptedFinger::CanReach(*Row("level")));
    EXPECT_TRUE(Row("STATIC")) << "the static member has its own header";
    EXPECT_TRUE(Row("Reset()"));
    // Scale takes an int, for which the panel offers no input, so it gets a log line and no row.
    EXPECT_FALSE(Row("Scale()")) << "a method that takes arguments";
    EXPECT_THAT(Logged(), Contains("Method 'Scale' has one or more parameters... This is not yet supported."));

    Tap(Row("Tunable"));
    EXPECT_FALSE(ScriptedFinger::CanReach(*Row("Scout")));
}

// Headers are coloured by their kind, while members alternate: level is even, coins odd and charge
// even again.
TEST_F(PanelTest, RowsAreShadedByKind) {
    StartTools();
    OpenEditor();
    Tap(Row("Tunable"));
    Tap(Row("Scout"));
    const auto colour = [](std::string_view label) { return Cell(label)->refs.bgRawImage->GetColor(); };
    const InGameEditorCell::InGameEditorCellRefs& refs = Cell("Tunable")->refs;
    EXPECT_EQ(colour("Tunable"), refs.groupColor);
    EXPECT_EQ(colour("STATIC"), refs.groupColor);
    EXPECT_EQ(colour("Scout"), refs.instanceColor);
    EXPECT_EQ(colour("level"), refs.evenColor);
    EXPECT_EQ(colour("coins"), refs.oddColor);
    EXPECT_EQ(colour("charge"), refs.evenColor);
}

TEST_F(PanelTest, PressingAMethodRunsItAndAFaultIsLogged) {
    StartTools();
    OpenEditor();
    Tap(Row("Tunable"));
    Tap(Row("Scout"));
    // The method rows come after the fields and may lie below the visible part, where a tap would
    // fail.
    ScrollTo(Row("Reset()"));
    Tap(Cell("Reset()")->refs.methodInvokeButton->GetSceneObject());
    EXPECT_EQ(tunable->resets, 1);

    ScrollTo(Row("Boom()"));
    Tap(Cell("Boom()")->refs.methodInvokeButton->GetSceneObject());
    // The exception ends up as one logged problem and does not stop the frame loop. Taking the
    // problems also empties the list, on which the last check of this test relies.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("the reset lever is stuck")));

    // The row stays, but its object is gone: pressing it does nothing.
    const Ref<SceneObject> reset = Row("Reset()");
    Destroy(&tunable->GetSceneObject());
    Step();
    ScrollTo(reset);
    Tap(reset->GetComponentInParent<InGameEditorCell>()->refs.methodInvokeButton->GetSceneObject());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(PanelTest, WithNothingExposedAliveThePanelSaysSo) {
    Destroy(&tunable->GetSceneObject());
    StartTools();
    Destroy(Named("SafeArea/Utility"));  // the panel's own switches
    // The destroyed objects have to be gone before the list is built again, or their groups would
    // still show.
    Step();
    Panel()->CreateUI();
    Step();
    EXPECT_THAT(RowLabels(Panel()->cellsHolder), ElementsAre(InGameEditorUI::NOTHING_TO_DISPLAY));
    // The placeholder has nothing below it to expand, so its arrow is hidden.
    EXPECT_FALSE(Cell(InGameEditorUI::NOTHING_TO_DISPLAY)->refs.arrowImage->GetSceneObject().IsActiveSelf());
}

TEST_F(PanelTest, NobodyButATesterGetsAPanel) {
    // Called directly, since StartTools would answer yes to the tester question.
    InGameEditor::OnGameStartStatic();
    Step(4);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(FindComponent<InGameEditorUI>(Inactive::INCLUDE));

    // One that a scene holds removes itself, and builds nothing.
    Instantiate(Content::Load<InGameEditorUI>("devtools/panel"));
    Step(3);
    EXPECT_FALSE(FindComponent<InGameEditorUI>(Inactive::INCLUDE));
    EXPECT_FALSE(FindComponent<InGameEditorCell>(Inactive::INCLUDE));
}

}  // namespace
}  // namespace devtools
