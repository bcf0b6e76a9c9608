/*
 * Drives the runtime editor the way a user would, with taps, drags and typed text, and then checks
 * the members of a live Tunable. SetUp calls Open, which spawns the object, starts the tools and
 * unfolds its rows; the restart tests call it again to get a fresh object and view. Rows are found
 * by label: Cell yields the row, WidgetOf its typed widget, and Input the text box of a numeric
 * one. A row in the favourites list carries the object's name in its label, as in "[Scout] speed",
 * and is looked up with the favorite flag set.
 */
#include "core/storage/data_cache.h"
#include "devtools/widgets/bool_serialization.h"
#include "devtools/widgets/enum_serialization.h"
#include "devtools/widgets/numerics_serialization.h"
#include "devtools/widgets/string_serialization.h"
#include "devtools/widgets/unknown_serialization.h"
#include "devtools/widgets/vector_serialization.h"
#include "engine/content/content.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// The editor open on one `Tunable` named Scout, its rows expanded.
class EditingTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Open();
    }

    void Open() {
        tunable = Spawn<Tunable>(R"({"components": {"Tunable": {}}})");
        // The name becomes part of the favourite's cache key, so it has to be the same each time
        // Open runs for a favourite to be found again after a restart.
        tunable->GetSceneObject().SetName("Scout");
        StartTools();
        Tap("SafeArea/OpenButton");
        // The tools may come up on the log view, where the editor's rows are not showing; the tab
        // is tapped only in that case.
        if (Named("MainView/Logs")->IsActiveSelf()) Tap("MainView/Header/EditorTab");
        Tap(Row("Tunable"));
        Tap(Row("Scout"));
    }

    template <class Widget>
    Ref<Widget> WidgetOf(std::string_view label, bool favorite = false) {
        return Cell(label, favorite)->typeSerialization.As<Widget>();
    }
    // Going through the base class lets one helper serve every numeric type, whatever the member's
    // own type.
    Ref<SceneObject> Input(std::string_view label, bool favorite = false) {
        return &WidgetOf<BaseNumericsSerialization>(label, favorite)->Vars().inputField->GetSceneObject();
    }
    void Edit(const Ref<SceneObject>& input, const std::string& text) {
        ScrollTo(input);
        Type(input, text);
    }

    Ref<Tunable> tunable;
};

TEST_F(EditingTest, EveryKindOfValueIsEditedByTouch) {
    Edit(Input("level"), "7");
    EXPECT_EQ(tunable->level, 7);
    // The value is clamped and not wrapped: keeping the low eight bits of 300 would give 44.
    Edit(Input("charge"), "300");
    EXPECT_EQ(tunable->charge, 255) << "beyond a byte, the largest byte";
    Edit(Input("speed"), "2.5");
    EXPECT_FLOAT_EQ(tunable->speed, 2.5f);
    Edit(Input("weight"), "-0.125");
    EXPECT_DOUBLE_EQ(tunable->weight, -0.125);
    Edit(Input("price"), "12.345");
    EXPECT_EQ(tunable->price.ToString(), "12.345");
    // Writing 10 to the property leaves level at 5, in place of the 7 typed above, so the value
    // went through the setter and not into a field of its own.
    Edit(Input("doubled"), "10");
    EXPECT_EQ(tunable->level, 5) << "a property is written through its setter";

    const Ref<BoolSerialization> flying = WidgetOf<BoolSerialization>("flying");
    ScrollTo(flying->toggle->GetSceneObject());
    Tap(flying->toggle->GetSceneObject());
    EXPECT_TRUE(tunable->flying);

    const Ref<StringSerialization> title = WidgetOf<StringSerialization>("title");
    Edit(title->inputField->GetSceneObject(), "Ranger");
    EXPECT_EQ(tunable->title, "Ranger");

    const Ref<EnumSerialization> mood = WidgetOf<EnumSerialization>("mood");
    EXPECT_THAT(mood->dropdown->Options(), ElementsAre("CALM", "SLEEPY", "ANGRY")) << "in the order of their values";
    ScrollTo(mood->dropdown->GetSceneObject());
    Tap(mood->dropdown->GetSceneObject());
    // Items count from 0, so "Item 2" is the third option, ANGRY.
    Tap(Named("Item 2"));
    EXPECT_EQ(tunable->mood, Mood::ANGRY);

    const Ref<Vector3Serialization> target = WidgetOf<Vector3Serialization>("target");
    // The box for z still holds the older value here. Writing back all three boxes would undo the
    // 9, so an edit of x has to start from the member's current vector.
    tunable->target.z = 9;  // the game moves it meanwhile
    Edit(target->inputFieldX->GetSceneObject(), "4");
    EXPECT_EQ(tunable->target, Vec3(4, 2, 9)) << "the other components are the member's, not those shown";
    const Ref<Vector2Serialization> offset = WidgetOf<Vector2Serialization>("offset");
    // A vector box drops unreadable text silently: offset keeps (1, 2) and the list of problems at
    // the end is still empty.
    Edit(offset->inputFieldY->GetSceneObject(), "nonsense");
    EXPECT_EQ(tunable->offset, Vec2(1, 2));

    const Ref<UnknownSerialization> path = WidgetOf<UnknownSerialization>("path");
    // A type without an editor of its own is shown as its serialized text, in a box that can't be
    // edited.
    EXPECT_EQ(path->inputField->GetText(), "[1,2]");
    EXPECT_FALSE(path->inputField->Interactable());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(EditingTest, ASliderAndStepButtonsStayWithinTheBounds) {
    const Ref<BaseNumericsSerialization> level = WidgetOf<BaseNumericsSerialization>("level");
    const Ref<Slider> slider = level->Vars().slider;
    ASSERT_TRUE(slider->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(slider->MinValue(), 0);
    EXPECT_EQ(slider->MaxValue(), 10);
    Drag(slider->GetSceneObject(), {400, 0});
    EXPECT_EQ(tunable->level, 10);

    const Ref<BaseNumericsSerialization> coins = WidgetOf<BaseNumericsSerialization>("coins");
    const Ref<SceneObject> plus = &coins->Vars().shifterPlusButton->GetSceneObject();
    const Ref<SceneObject> minus = &coins->Vars().shifterMinusButton->GetSceneObject();
    Tap(plus);
    EXPECT_EQ(tunable->coins, 15u);
    // Four equal whole steps can't add up to exactly 15, so at least one of them has to be cut
    // short to end at 0.
    for (int i = 0; i < 4; ++i) Tap(minus);
    EXPECT_EQ(tunable->coins, 0u) << "an unsigned step down stops at 0";
    EXPECT_EQ(coins->Vars().inputField->GetText(), "0");
}

TEST_F(EditingTest, TextThatIsNoNumberIsReportedAndWritesNothing) {
    Edit(Input("level"), "1.5");
    EXPECT_THAT(TakeProblems(), ElementsAre("Couldn't parse '1.5' to int"));
    EXPECT_EQ(tunable->level, 3);
    // Empty text is no parse error: it writes 0, where "1.5" left the old 3 in place.
    Edit(Input("level"), "");
    EXPECT_EQ(tunable->level, 0) << "an emptied box is 0";
}

TEST_F(EditingTest, AFavouriteLastsAcrossARestart) {
    Tap(Cell("speed")->refs.favButton->GetSceneObject());
    EXPECT_TRUE(Cell("[Scout] speed", true));
    EXPECT_TRUE(core::DataCache::GetBool("favorite-Test.Tunable.speed_Scout.Tunable"));
    // The flag is saved before Restart, so that the reopened editor has something to read back.
    core::DataCache::SaveOnUnfocus();

    Restart();
    Open();
    ASSERT_TRUE(Cell("[Scout] speed", true));
    EXPECT_TRUE(Named("MainView/Editor/Favorites")->IsActiveSelf());
    Edit(Input("[Scout] speed", true), "4");
    // Open has replaced tunable, so this checks that the restored row is bound to the new object.
    EXPECT_FLOAT_EQ(tunable->speed, 4);

    Tap(Cell("[Scout] speed", true)->refs.favButton->GetSceneObject());
    Step();
    EXPECT_FALSE(Cell("[Scout] speed", true));
    EXPECT_FALSE(Named("MainView/Editor/Favorites")->IsActiveSelf());
}

TEST_F(EditingTest, AnAssetKeepsItsFavouriteAcrossARestart) {
    Content::Load<Tuning>("devtools/tuning");
    Restart();
    Content::Load<Tuning>("devtools/tuning");
    Open();
    Tap(Row("Tunable"));  // out of the way
    Tap(Row("Tuning"));
    Tap(Row("tuning"));
    Tap(Cell("gravity")->refs.favButton->GetSceneObject());
    // The key goes on after the last dot; the test leaves that tail open and checks by the restart
    // below that it is stable.
    EXPECT_THAT(Cell("gravity")->GetFavoriteCacheKey(),
                testing::StartsWith("favorite-Test.Tuning.gravity_Tuning.tuning."));
    core::DataCache::SaveOnUnfocus();
    Restart();
    Content::Load<Tuning>("devtools/tuning");
    Open();
    EXPECT_TRUE(Cell("[tuning] gravity", true));
}

TEST_F(EditingTest, ARowWhoseObjectIsGoneNeitherShowsNorWrites) {
    // The box is fetched while the object still lives. The row outlasts the object, so both typing
    // into it and refreshing it must cope with a missing target without reporting a problem.
    const Ref<SceneObject> input = Input("level");
    Destroy(&tunable->GetSceneObject());
    Step();
    Edit(input, "9");
    Cell("level")->UpdateVisualValue();
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

}  // namespace
}  // namespace devtools
