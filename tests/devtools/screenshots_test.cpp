#include <cstdlib>

#include "devtools/console/cell_script.h"
#include "devtools/console/log_system.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/render/offscreen_display.h"
#include "engine/ui/dropdown.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// Draws every view of the panel, and keeps the pictures in the folder that TOWERHAUL_SHOTS names, for a person to
/// look at. Each must show the dark panel over the whole screen, and its busiest part must stay dark too.
class ScreenshotsTest : public DevtoolsTest {
protected:
    void Shoot(const std::string& name) {
        Step(3);
        const Pixmap picture = display->Capture();
        if (folder) picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
        if (name == "closed") return;
        // The middle of the screen is the list, the tree or a popup's box: never brighter than a mid grey.
        const Color middle = picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
        EXPECT_LT(middle.r + middle.g + middle.b, 1.2f) << name;
        // Just inside its left edge the panel itself shows, also under a popup's shade.
        const Color edge = picture.GetPixel(14, picture.Height() / 2);
        EXPECT_GT(edge.r + edge.g + edge.b, 0.02f) << name;
        EXPECT_LT(edge.r + edge.g + edge.b, 0.5f) << name;
    }

    const char* folder = std::getenv("TOWERHAUL_SHOTS");
    std::optional<OffscreenDisplay> display;
};

TEST_F(ScreenshotsTest, EveryView) {
    display.emplace();
    Spawn<Tunable>(R"({"components": {"Tunable": {}}})")->GetSceneObject().SetName("Scout");
    StartTools();
    Shoot("closed");
    Tap("SafeArea/OpenButton");
    Shoot("console_empty");
    Tap("MainView/Header/EditorTab");
    Shoot("editor_collapsed");
    Tap(Row("Tunable"));
    Tap(Row("Scout"));
    Tap(Cell("level")->refs.favButton->GetSceneObject());
    Tap(Cell("coins")->refs.favButton->GetSceneObject());
    Shoot("editor_expanded");
    ScrollTo(Row("Reset()"));
    Shoot("editor_scrolled");
    const Ref<SceneObject> mood =
        Cell("mood")->typeSerialization->GetSceneObject().GetComponentInChildren<Dropdown>()->GetSceneObject();
    Tap(mood);
    Shoot("editor_dropdown");
    Tap(Named("Item 0"));

    Tap("MainView/Header/ConsoleTab");
    Log::Info("The barracks of the blue army is up");
    Log::Warning("The market has nobody to sell to");
    LogSystem::GetInstance()->HandleLog({LogLevel::ERROR, "The tower fell", "at Tower::Damage\nat Hero::Strike\n"});
    for (int i = 0; i < 30; ++i) Log::Info("Harvested wood at tree " + std::to_string(i));
    Advance(1.1);
    Shoot("console_lines");
    Tap("ConsoleBar/Errors");
    Shoot("console_filtered");
    Tap("ConsoleBar/Errors");
    Type(Named("ConsoleBar/Filter/Input"), "tower");
    Shoot("console_text_filter");
    Tap(Named("Logs/List/Viewport/Rows")->GetComponentInChildren<CellScript>()->GetSceneObject());
    Shoot("console_detail");
    Tap("Logs/Detail/Toolbar/Copy");
    Shoot("console_copied");
    Tap("Logs/Detail/Toolbar/Back");
    Tap("ConsoleFooter/Clear");
    Shoot("console_clear");
    Tap("ClearPopup/Box/No");
    Tap("ConsoleFooter/Share");
    Shoot("share_dialog");
    Tap("SharePopup/Box/Yes");
    Shoot("share_failed");
    TakeProblems();
}

}  // namespace
}  // namespace devtools
