/*
 * Drives the in-game editor with a scripted finger to press a cheat during a match, then checks
 * that the players' program has no such editor. The helpers find elements by path or by cell
 * label, inactive ones included, but Tap demands that the finger can reach them. A panel must
 * therefore be opened, and a cell scrolled into sight, before it is tapped.
 */
#include <cstdlib>

#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scripted_finger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/match/cheats_manager.h"
#include "tests/app/whole_game_test.h"

namespace playtest {
namespace {

using devtools::InGameEditorCell;
using devtools::InGameEditorUI;

class TesterToolsTest : public WholeGameTest {
protected:
    // A failed assertion here leaves only Tap, not the test that called it.
    void Tap(const Ref<SceneObject>& element) {
        ASSERT_TRUE(element) << "no such element";
        ASSERT_TRUE(finger.Tap(element)) << element->Path() << " cannot be reached";
        Wait(0.05);
    }
    static Ref<SceneObject> Named(std::string_view path) { return FindSceneObject(path, Inactive::INCLUDE); }
    static Ref<InGameEditorCell> Cell(std::string_view label) {
        // The label must match in full, and the first such cell wins. Row and the cheat test
        // dereference the result, so there the label must exist.
        for (const Ref<InGameEditorCell>& cell : FindComponents<InGameEditorCell>(Inactive::INCLUDE)) {
            if (cell->refs.text && cell->refs.text->GetText() == label) return cell;
        }
        return {};
    }
    static Ref<SceneObject> Row(std::string_view label) { return &Cell(label)->refs.cellContent->GetSceneObject(); }
    void ScrollTo(const Ref<SceneObject>& element) {
        const Ref<ScrollView> tree = Named("MainView/Editor/Tree")->GetComponent<ScrollView>();
        // Moves at most 80 steps of 60, or 4800 in all, and gives up without a failure. The Tap
        // that follows then reports the element as out of reach.
        for (int attempt = 0; attempt < 80 && !ScriptedFinger::CanReach(*element); ++attempt) {
            tree->SetOffset(tree->Offset() + Vec2(0, 60));
            Wait(0.02);
        }
    }

    /// Into the folder that TOWERHAUL_SHOTS names, if any.
    void Shoot(const std::string& name) {
        if (const char* folder = std::getenv("TOWERHAUL_SHOTS")) {
            run->Display().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    ScriptedFinger finger;
};

TEST_F(TesterToolsTest, ATesterPressesACheatInARunningMatch) {
    Launch(3, PlayerKind::IDLE, app::Audience::TESTERS);
    series->Begin();
    const float before = Me().Coins();
    Shoot("tester_match");
    Tap(Named("SafeArea/OpenButton"));
    ASSERT_TRUE(Named("MainView")->IsActiveInHierarchy());
    // The window may open on its logs, and the cells are in the other tab.
    if (Named("MainView/Logs")->IsActiveSelf()) Tap(Named("MainView/Header/EditorTab"));
    Tap(Row("CheatsManager"));
    Tap(Row("Managers"));
    const Ref<SceneObject> fill = &Cell("FillCurrency()")->refs.methodInvokeButton->GetSceneObject();
    ScrollTo(fill);
    Shoot("tester_cheats");
    Tap(fill);
    EXPECT_EQ(Me().Coins(), game::CheatsManager::RESOURCES_AMOUNT);
    // Had the purse held the cheat's amount already, the check above would prove nothing.
    EXPECT_NE(before, Me().Coins());

    Tap(Named("MainView/Header/Close"));
    EXPECT_FALSE(Named("MainView")->IsActiveInHierarchy());
    Wait(1);
    EXPECT_GT(Me().Coins(), 0) << "the match goes on";
}

TEST_F(TesterToolsTest, ThePlayersProgramHasNoneOfTheTools) {
    Launch(3, PlayerKind::IDLE);
    series->Begin();
    EXPECT_FALSE(FindComponent<InGameEditorUI>(Inactive::INCLUDE));
    EXPECT_FALSE(FindComponent<InGameEditorCell>(Inactive::INCLUDE));
    EXPECT_FALSE(devtools::InGameEditor::Get()->EditorCanvas());

    // Where the testers' button would be: the top edge, in the middle.
    finger.MoveTo({Screen::Width() / 2.0f, Screen::Height() - 20.0f});
    // There is no element to aim at, so the press goes to a bare point. Screen heights count from
    // the bottom, which puts it 20 below the top.
    InputDevice::PressFinger(0, {Screen::Width() / 2.0f, Screen::Height() - 20.0f});
    Wait(0.1);
    finger.Lift();
    Wait(0.5);
    EXPECT_FALSE(FindComponent<InGameEditorUI>(Inactive::INCLUDE));
}

}  // namespace
}  // namespace playtest
