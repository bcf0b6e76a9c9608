/*
 * Checks how the panel behaves around its rows: the open button's placement, the frame counter,
 * the height of the favourites strip, merged layout requests, values that refresh themselves and
 * the expand-all switch. Tests spawn their objects first, then start the tools and open the
 * editor, and run frames before they read a result. Several of them reach into the panel's own
 * fields instead of tapping, to get at sizes and flags that a finger cannot read.
 */
#include "devtools/editor/fps_counter.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/widgets/type_serialization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// A value that the game changes by itself, shown every frame.
class Gauge : public Component {
public:
    static void Describe(Type<Gauge>& type) {
        ExposeFieldAttribute everyFrame;
        // One means a refresh on every frame, which is what lets the shown text follow a change
        // made directly in the field.
        everyFrame.AutoUpdateFrames = 1;
        type.Name("Test.Gauge").Mark(ExposeClassAttribute{}).Field("pressure", &Gauge::pressure, everyFrame);
    }

    int pressure = 1;
};

class HostTest : public DevtoolsTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The shared types are still needed, so Gauge is added to them and does not replace them.
        DevtoolsTest::RegisterTypes(types);
        types.Add<Gauge>();
    }

    void OpenEditor() {
        Tap("SafeArea/OpenButton");
        // Opening may land on the console, and only then does the tab have to be tapped.
        if (Named("MainView/Logs")->IsActiveSelf()) Tap("MainView/Header/EditorTab");
    }
};

TEST_F(HostTest, TheOpenButtonTakesItsPlace) {
    StartTools();
    struct Case {
        InGameEditor::EditorButtonPosition position;
        Vec2 point;
        Vec2 size;
        bool square;
    };
    using Position = InGameEditor::EditorButtonPosition;
    // The pivot and the anchor share one point, so the button sits flush with its edge or corner.
    // The wide shape belongs to the bottom centre and the square one to the corners.
    for (const Case& each :
         {Case{Position::BottomCenter, {0.5f, 0}, {600, 162}, false},
          Case{Position::TopRight, {1, 1}, {200, 200}, true}, Case{Position::BottomLeft, {0, 0}, {200, 200}, true}}) {
        Panel()->SetupButton({.enabled = true, .position = each.position, .isInvisible = false});
        const RectTransform& button = *Panel()->openButtonRefs.openButtonRectTransform;
        EXPECT_EQ(button.Pivot(), each.point);
        EXPECT_EQ(button.AnchorMin(), each.point);
        EXPECT_EQ(button.Size(), each.size);
        EXPECT_EQ(Panel()->openButtonRefs.squareSprite->IsActiveSelf(), each.square);
        EXPECT_EQ(Panel()->openButtonRefs.openButtonCanvasGroup->Alpha(), 1);
    }
    // Leaving out the other settings is enough here, since a disabled button is hidden whatever
    // its position.
    Panel()->SetupButton({.enabled = false});
    EXPECT_FALSE(Panel()->openButtonRefs.openButtonRectTransform->GetSceneObject().IsActiveSelf());
}

// The colours form three bands: below 30, from 30 to 49, and from 50 up. Each border is tested
// from both sides, so moving one by a single frame fails.
TEST_F(HostTest, TheFrameCounterIsColouredByTheRate) {
    EXPECT_EQ(FPSCounter::GetTextColor(50), FPSCounter::GetTextColor(60));
    EXPECT_NE(FPSCounter::GetTextColor(49), FPSCounter::GetTextColor(50));
    EXPECT_EQ(FPSCounter::GetTextColor(30), FPSCounter::GetTextColor(49));
    EXPECT_NE(FPSCounter::GetTextColor(29), FPSCounter::GetTextColor(30));
    StartTools();
    Advance(1);
    EXPECT_EQ(Named("SafeArea/FPS/Value")->GetComponent<Text>()->GetText(), "60");
}

TEST_F(HostTest, TheFavouritesStripGrowsToFiveRowsAndStaysCollapsed) {
    for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"}) {
        Spawn<Tunable>(R"({"components": {"Tunable": {}}})")->GetSceneObject().SetName(name);
    }
    StartTools();
    OpenEditor();
    // With rows of 120, two favourites take 240 and the full strip 600.
    const float row = Panel()->cellHeight;
    EXPECT_EQ(row, 120);
    // Adds the favourite without a tap: it looks up the object's instance in the tree and hands
    // over the first representation kept for it.
    const auto favour = [&](const std::string& object) {
        Panel()->AddFavorite(Panel()
                                 ->Tree()
                                 .GetInstance(FindSceneObject(object)->GetComponent<Tunable>(), "Tunable")
                                 ->representations.front()
                                 .first,
                             FindSceneObject(object)->GetComponent<Tunable>());
    };
    favour("One");
    favour("Two");
    EXPECT_EQ(Panel()->scrollViewRectTransform->Size().y, 2 * row);
    // Six rows would need 720, but the height stops at five rows, 600.
    for (const char* name : {"Three", "Four", "Five", "Six"}) favour(name);
    EXPECT_EQ(Panel()->scrollViewRectTransform->Size().y, 5 * row) << "the rest scrolls";

    Tap("Editor/Favorites/Title");
    EXPECT_EQ(Panel()->scrollViewRectTransform->Size().y, 0);
    // Adding a row recomputes the strip's height, and that must not open a strip the user has
    // closed.
    favour("Seven");
    EXPECT_EQ(Panel()->GetFavoriteCount(), 7);
    EXPECT_EQ(Panel()->scrollViewRectTransform->Size().y, 0) << "a collapsed strip stays collapsed";
    Tap("Editor/Favorites/Title");
    // Opening it again brings back the capped height, not that of all seven rows.
    EXPECT_EQ(Panel()->scrollViewRectTransform->Size().y, 5 * row);
}

TEST_F(HostTest, LayoutRequestsInOneFrameRunOnce) {
    StartTools();
    OpenEditor();
    // Lets the layout work caused by opening settle first, so that the flag read below comes from
    // the loop.
    Step(8);
    for (int i = 0; i < 10; ++i) Panel()->RebuildLayout();
    EXPECT_TRUE(Panel()->IsWaitingToRebuild());
    // Four frames are enough for all ten requests, which would not hold if each one queued its own
    // rebuild.
    Step(4);
    EXPECT_FALSE(Panel()->IsWaitingToRebuild());
}

TEST_F(HostTest, AValueAskedForEveryFrameFollowsTheGame) {
    const Ref<Gauge> gauge = Spawn<Gauge>(R"({"components": {"Gauge": {}}})");
    StartTools();
    OpenEditor();
    Tap(Row("Gauge"));
    Tap(Row(gauge->Name()));
    // The field is kept in a variable because the test reads it again after its row has been
    // hidden.
    const Ref<InputField> shown =
        Cell("pressure")->typeSerialization->GetSceneObject().GetComponentInChildren<InputField>();
    gauge->pressure = 42;
    Step(2);
    EXPECT_EQ(shown->GetText(), "42");

    // Hidden, it is not read.
    Tap(Row("Gauge"));
    // The group is collapsed by now, so the text must stay at 42 although the field holds 7.
    gauge->pressure = 7;
    Step(3);
    EXPECT_EQ(shown->GetText(), "42");
}

TEST_F(HostTest, OnlyInstanceHeadersFlipTogether) {
    Spawn<Tunable>(R"({"components": {"Tunable": {}}})")->GetSceneObject().SetName("Scout");
    StartTools();
    OpenEditor();
    // Scout is an instance header and opens. STATIC is drawn as a group, so the switch leaves it
    // closed.
    Panel()->ToggleAllInstancesVisibility();
    EXPECT_TRUE(Cell("Scout")->IsExpanded());
    EXPECT_FALSE(Cell("STATIC")->IsExpanded());
}

}  // namespace
}  // namespace devtools
