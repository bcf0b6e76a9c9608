/*
 * Plays fingers, keys, scrolling and loss of focus into the engine and checks which element hears
 * of them and what the controls make of it. Input set on the device or the scripted finger is
 * mostly followed by a step, after which the tests read recorded events, raycast results or
 * control values. Raycasts and finger movements are in screen pixels, while sizes and scroll
 * offsets are in canvas units, two to a pixel on these screen canvases. One group of tests builds
 * its own small canvases; the other shares the showcase's controls and finds them by name.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes down pointer events in the order they arrive. Take hands over the record and empties it,
// so the next check sees just what came after.
class Diary : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }

    std::string Take() { return std::exchange(_heard, {}); }

private:
    std::string _heard;
};

using PointerTest = UiTest;

TEST_F(PointerTest, APressClicksOnlyIfItLiftsWhereItBegan) {
    ShowCanvas(R"("Card": {"components": {"RectTransform": {"size": 200}}, "children": {
        "Icon": {"components": {"RectTransform": {"size": 50}, "Image": {"raycastTarget": true}}}}})");
    Diary& card = *Named("Card")->AddComponent<Diary>();

    Tap("Icon");
    EXPECT_EQ(card.Take(), "down up click exit ");

    // 40 pixels are 80 units: off the icon, whose half width is 25, but still on the card, whose
    // half width is 100. The click goes by the card that hears the press, not by the icon under
    // the finger.
    Drag("Icon", {40, 0});
    Lift();
    EXPECT_EQ(card.Take(), "down up click exit ");

    Drag("Card", {200, 0});
    Lift();
    EXPECT_EQ(card.Take(), "down exit up ");

    // Losing focus ends a held press with an up but no click, although the finger has not left the
    // card.
    Drag("Card", {0, 0});
    GetEngine().SetFocus(false);
    Step();
    EXPECT_EQ(card.Take(), "down up exit ");
}

TEST_F(PointerTest, WhatIsOnTopTakesTheTouch) {
    ShowCanvas(R"(
        "Lifted": {"active": false,
                   "components": {"RectTransform": {"size": 100}, "Canvas": {"sortingOrder": 1}, "Button": {}}},
        "Play": {"components": {"RectTransform": {"size": 200}, "Button": {}}},
        "Decoration": {"components": {"RectTransform": {"size": 400}, "Image": {}}},
        "Window": {"components": {"RectTransform": {"at": [300, 0], "size": 100}, "Mask": {}}, "children": {
            "Clipped": {"components": {"RectTransform": {"size": 2000}, "Button": {}}}}},
        "Popup": {"components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0}}, "children": {
            "Shield": {"components": {"RectTransform": {"size": 400}, "Image": {"raycastTarget": true}}}}})");
    const Vec2 middle(270, 480);
    // Results run from the top down. An alpha of 0 does not stop Shield from blocking, Decoration
    // is no raycast target, and Clipped is cut to its mask, which lies further right. The tap
    // fails because Shield covers Play.
    EXPECT_THAT(EventSystem::RaycastAll(middle), ElementsAre(Named("Shield"), Named("Play")));
    EXPECT_FALSE(finger.Tap(Named("Play")));

    Get<CanvasGroup>("Popup").SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast(middle), Named("Play"));
    EXPECT_EQ(EventSystem::Raycast({420, 480}), Named("Clipped"));

    // First among its siblings, it would lie at the bottom, but its own canvas has a higher
    // sorting order.
    Named("Lifted")->SetActive(true);
    EXPECT_EQ(EventSystem::Raycast(middle), Named("Lifted"));
}

TEST_F(PointerTest, FingerEventsKnowWhetherTheyAreOverTheUi) {
    ShowCanvas(R"("Play": {"components": {"RectTransform": {"size": 200}, "Button": {}}})");
    std::vector<bool> over;
    // Asks from inside the event itself, so the answer has to be right for a finger that has only
    // just landed.
    Input::FingerDown().AddListener(
        [&](const Finger& each) { over.push_back(EventSystem::IsPointerOverUI(each.index)); });

    Tap("Play");
    InputDevice::PressFinger(0, {10, 10});
    Step();
    EXPECT_THAT(over, ElementsAre(true, false));
}

TEST_F(PointerTest, AButtonInTheWorldIsTouchedThroughTheCamera) {
    Spawn(R"({"position": [0, 10, -7], "rotation": [55, 0, 0], "components": {"Camera": {}}})");
    Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 0.01,
        "components": {"RectTransform": {}, "Canvas": {"renderMode": "WORLD", "faceCamera": true}},
        "children": {"Upgrade": {"components": {"RectTransform": {"at": [0, 200], "size": 100}, "Toggle": {}}}}})");
    Step();

    const Camera& camera = *Camera::Main();
    // At a scale of 0.01, 200 units up are 2 in the world, along the camera's up because the
    // canvas faces it. The toggle is 1 wide, so 0.45 from its middle hits and 0.55 misses.
    const Vec3 place = Vec3(1, 0, 0) + camera.GetTransform().Up() * 2.0f;
    EXPECT_EQ(EventSystem::Raycast(camera.WorldToScreenPoint(place + RIGHT * 0.45f)), Named("Upgrade"));
    EXPECT_FALSE(EventSystem::Raycast(camera.WorldToScreenPoint(place + RIGHT * 0.55f)));
    Tap("Upgrade");
    EXPECT_TRUE(Get<Toggle>("Upgrade").IsOn());
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnCanvas) {
    const auto canvas = ShowCanvas(R"("Close": {"components": {"RectTransform": {"size": 200}, "Button": {}}})");
    Get<Button>("Close").onClick.AddListener([&] { Destroy(canvas); });
    // This finger still holds the button when the tap destroys it. Its target has to be forgotten,
    // and lifting it afterwards must do no harm.
    InputDevice::PressFinger(1, {270, 480});
    Tap("Close");
    Step();
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    InputDevice::LiftFinger(1);
    Step();
}

/// The controls of the showcase scene.
class ControlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Instantiate(Content::Load<SceneObject>("showcase/ui"));
        Step();
    }

    // Text and edit keys go in one after the other before a single step, so their order within a
    // frame counts.
    void Type(std::initializer_list<Typed> keys) {
        for (const Typed& typed : keys) {
            const auto* text = std::get_if<std::string>(&typed);
            text ? InputDevice::TypeText(*text) : InputDevice::TypeEditKey(std::get<EditKey>(typed));
        }
        Step();
    }
};

TEST_F(ControlTest, AButtonLooksPressedAndObeysItsLocks) {
    Button& play = Get<Button>("Play");
    int clicks = 0;
    play.onClick.AddListener([&] { ++clicks; });

    Drag("Play", {0, 0});
    EXPECT_LT(play.CurrentLook().scale, 1);
    Lift();
    Advance(0.5);
    EXPECT_EQ(play.CurrentLook().scale, 1);
    EXPECT_EQ(clicks, 1);

    // Tap asserts that the finger reaches the button, so a locked button still takes the touch and
    // merely does not click. The second lock comes from a group on the root canvas while the
    // button itself is unlocked.
    play.SetInteractable(false);
    Tap("Play");
    play.SetInteractable(true);
    Canvas::RootOf(play)->GetSceneObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AToggleFlipsAndShowsItsMark) {
    Toggle& toggle = Get<Toggle>("Hints");
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    Tap("Hints");
    EXPECT_FALSE(toggle.CheckMark()->IsEnabled());
    // Setting the value silently still updates the mark; just the event is left out.
    toggle.SetIsOn(true, Raise::NO);
    EXPECT_TRUE(toggle.CheckMark()->IsEnabled());
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Get<Slider>("Speed");
    slider.SetRange(-5, 5);
    slider.SetWholeNumbers(true);
    // 0.21 of the track's width right of the middle is 0.71 of the range: -5 + 7.1 = 2.1, rounded
    // to 2. The handle sits at the rounded value, (2 + 5) / 10 = 0.7. Straying 100 pixels upwards
    // does not matter.
    Drag("Speed", {Area("Speed/Track").z / 2 * 0.21f, 100});
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(slider.HandleRect()->AnchorMin().x, 0.7f);
    Lift();

    // The span of this range is too large for a float, so working out max - min directly would
    // give infinity.
    const float most = std::numeric_limits<float>::max();
    slider.SetRange(-most, most);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    Drag("Speed", {-500, 0});
    EXPECT_EQ(slider.Value(), -most);
}

TEST_F(ControlTest, ADropdownOpensOverEverythingAndClosesOnAnyChoice) {
    Dropdown& level = Get<Dropdown>("Level");
    const int children = level.GetTransform().ChildCount();
    std::vector<int> heard;
    level.onValueChanged.AddListener([&](int index) { heard.push_back(index); });

    Tap("Level");
    EXPECT_EQ(level.GetTransform().ChildCount(), children + 1);
    EXPECT_FALSE(ScriptedFinger::CanReach(*Named("Hints")));
    Tap("Item 2");
    EXPECT_EQ(level.CaptionText()->GetText(), "Frozen lake");
    EXPECT_EQ(level.GetTransform().ChildCount(), children);

    Tap("Level");
    // A press far from the list closes it without choosing, so no value is reported.
    InputDevice::PressFinger(0, {5, 950});
    Lift();
    EXPECT_FALSE(level.IsOpen());
    level.SetValue(-1);
    EXPECT_EQ(level.CaptionText()->GetText(), "");
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ControlTest, AFieldEditsWholeCharactersUpToItsLimit) {
    InputField& name = Get<InputField>("Name");
    Type({"unheard"});
    Tap("Name");
    EXPECT_TRUE(Input::IsTextEntryActive());

    // LEFT and BACKSPACE remove the two-byte ë whole, giving "Zo!", and é goes in its place.
    // BACKSPACE at the start does nothing, then DELETE takes the Z.
    Type({"Zoë!", EditKey::LEFT, EditKey::BACKSPACE, "é", EditKey::HOME, EditKey::BACKSPACE, EditKey::DELETE});
    EXPECT_EQ(name.GetText(), "oé!");

    Clipboard::SetText("WW\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    // The paste goes in at the caret, before "oé!", loses its newline and is cut to the room left
    // by those three characters. The field is then full, so "more" adds nothing.
    Type({EditKey::PASTE, "more"});
    EXPECT_EQ(name.GetText(), std::string(name.CharacterLimit() - 3, 'W') + "oé!");
    const Vec4 field = Area("Name");
    EXPECT_THAT(Area("Caret").x, testing::AllOf(testing::Gt(field.x), testing::Lt(field.x + field.z)));

    // A cut between two words keeps no space at its end.
    const std::string word(name.CharacterLimit() - 1, 'W');
    name.SetText(word + " the Great");
    EXPECT_EQ(name.GetText(), word);
    // Emptying the field gives the paste the same room as SetText had: the word and one more
    // character, which would be the space.
    name.SetText("");
    Clipboard::SetText(word + " the Great");
    Type({EditKey::PASTE});
    EXPECT_EQ(name.GetText(), word);
}

TEST_F(ControlTest, AnEditEndsOnceHoweverItEnds) {
    std::vector<std::string> heard;
    Get<InputField>("Name").onEndEdit.AddListener([&](std::string text) { heard.push_back(text); });
    Get<Button>("Play").onClick.AddListener([&] { heard.push_back("play"); });

    // SUBMIT reports "a" and the typing after it is ignored. CANCEL drops the b and reports "a"
    // again. Touching Play ends the edit with "ac" before the click is heard, and losing focus
    // reports "acd" at once, without a step.
    Tap("Name");
    Type({"a", EditKey::SUBMIT, "late"});
    Tap("Name");
    Type({"b", EditKey::CANCEL});
    Tap("Name");
    Type({"c"});
    Tap("Play");
    Tap("Name");
    Type({"d"});
    GetEngine().SetFocus(false);
    EXPECT_THAT(heard, ElementsAre("a", "a", "ac", "play", "acd"));
    EXPECT_FALSE(Input::IsTextEntryActive());
}

TEST_F(ControlTest, ADragScrollsInsteadOfClickingAndComesToRestAtTheEnd) {
    ScrollView& view = Get<ScrollView>("Tips");
    Diary& row = *Named("Tips/Viewport/Rows/2")->AddComponent<Diary>();

    // 40 pixels upwards scroll by about 80 units, with some slack. The row moves along under the
    // finger, yet hears no click, because the press has become a scroll.
    Drag("Tips/Viewport/Rows/2", {0, 40});
    EXPECT_NEAR(view.Offset().y, 80, 20);
    Lift();
    EXPECT_EQ(row.Take(), "down up exit ");
    Advance(3);
    EXPECT_NEAR(view.Offset().y, view.MaxOffset().y, 0.1f);
    EXPECT_NEAR(Get<Scrollbar>("Tips/Bar").Value(), 0, 0.001f);

    Drag("Tips/Bar", {0, 300});
    EXPECT_NEAR(view.Offset().y, 0, 0.1f);
    Lift();

    InputDevice::MoveFinger(0, ScriptedFinger::CenterOf(*Named("Tips")));
    InputDevice::Scroll({0, -1});
    Step();
    EXPECT_GT(view.Offset().y, 50);
}

class Numbers : public Object, public IRecyclingListSource {
public:
    int GetItemCount() const override { return count; }
    void SetCell(SceneObject& row, int index) override {
        ++fills;
        row.GetComponent<Text>()->SetText(std::to_string(index));
    }

    int count = 5000;
    int fills = 0;
};

TEST_F(PointerTest, ARecyclingListShowsAnyItemWithAFewRows) {
    ShowCanvas(R"("List": {
        "components": {"RectTransform": {"size": [400, 1000]}, "Mask": {},
                       "RecyclingList": {"content": "@Rows", "prototypeCell": "@Row"}},
        "children": {"Rows": {"components": {"RectTransform": {"anchor": "STRETCH_TOP"}}},
                     "Row": {"components": {"RectTransform": {"size": 100}, "Text": {"raycastTarget": true}}}}})");
    RecyclingList& list = Get<RecyclingList>("List");
    // A ray that misses the rows must still hit something, since its result is used unchecked; an
    // element without a Text reads as "none".
    const auto shownAt = [](float y) {
        const Ref<Text> row = EventSystem::Raycast({270, y})->GetComponent<Text>();
        return row ? row->GetText() : "none";
    };
    Numbers numbers;
    list.SetDataSource(numbers);
    list.Initialize();
    EXPECT_EQ(shownAt(720), "0");

    // The list is 1000 high with rows of 100. Moving by 250 changes the rows in view from 0 to 10
    // into 2 to 12, so two are refilled, with 11 and 12, and the other nine keep their content.
    numbers.fills = 0;
    list.SetOffset({0, 250});
    EXPECT_EQ(numbers.fills, 2);
    EXPECT_EQ(shownAt(240), "12");
    list.SetNormalizedPosition(VERTICAL, 0);
    EXPECT_EQ(shownAt(240), "4999");
    EXPECT_EQ(list.RowCount(), 11);

    // The list stood at its far end, so reloading with two items also has to bring it back to the
    // top. 620 is 220 units below the top edge, past both rows.
    numbers.count = 2;
    list.ReloadData();
    EXPECT_THAT((std::vector{shownAt(720), shownAt(670), shownAt(620)}), ElementsAre("0", "1", "none"));
}

}  // namespace
}  // namespace engine
