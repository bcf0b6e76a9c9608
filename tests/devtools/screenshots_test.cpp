#include <cstdlib>

#include "devtools/console/cell_script.h"
#include "devtools/console/log_system.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/render/offscreen_display.h"
#include "engine/ui/dropdown.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// Draws every view of the panel into the folder that TOWERHAUL_SHOTS names, for a person to look at.
class ScreenshotsTest : public DevtoolsTest {
protected:
    void Shoot(const std::string& name) {
        Step(3);
        display->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    const char* folder = std::getenv("TOWERHAUL_SHOTS");
    std::optional<OffscreenDisplay> display;
};

TEST_F(ScreenshotsTest, EveryView) {
    if (!folder) GTEST_SKIP() << "set TOWERHAUL_SHOTS to a folder to draw the panel";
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
