/*
 * Opens a real window on a virtual display, sends it mouse, key and size events from outside, and
 * checks that they reach the button, the text field and the screen size. Such events arrive in
 * their own time, so their effects are awaited before the test goes on.
 */
#include "engine/system/window.h"

#include "engine/input/input.h"
#include "engine/system/clipboard.h"
#include "engine/system/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "tests/support/engine_test.h"
#include "tests/support/virtual_display.h"

namespace engine {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, RealClicksKeysAndResizesReachTheGame) {
    const VirtualDisplay display;
    const Window window("Window test", glm::ivec2(270, 480));
    EXPECT_EQ(Screen::Size(), Vec2(270, 480));
    const Ref<SceneObject> form = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}},
      "children": {
        "Play": {"components": {"RectTransform": {"at": [0, -600], "size": [600, 200]}, "Image": {}, "Button": {}}},
        "Name": {"components": {"RectTransform": {"at": [0, 600], "size": [600, 200]}, "Image": {},
                                "InputField": {"textComponent": "@Text"}},
                 "children": {"Text": {"components": {"RectTransform": {"size": [560, 160]}, "Text": {}}}}}}})");
    const auto field = form->GetComponentInChildren<InputField>();
    // Shared with the listener, so the count lives as long as either holder.
    const auto clicks = std::make_shared<int>(0);
    form->GetComponentInChildren<Button>()->onClick.AddListener([clicks] { ++*clicks; });
    Step();
    const std::string id = display.WaitForWindow("Window test");

    // Four canvas units make a pixel here: Play, 600 units below the middle, is centred at 240 +
    // 150 = 390, and Name at 240 - 150 = 90.
    display.Do({"windowfocus", id, "mousemove", "--window", id, "135", "390", "click", "1"});
    ASSERT_TRUE(Await([&] { return *clicks == 1; }));
    display.Do({"keydown", "w"});
    ASSERT_TRUE(Await([] { return Input::IsKeyHeld(KeyCode::W); }));

    // W goes up before the field gets the focus, so it cannot type into it.
    display.Do({"keyup", "w", "mousemove", "--window", id, "135", "90", "click", "1"});
    ASSERT_TRUE(Await([&] { return field->IsFocused(); }));
    Step();
    Clipboard::SetText("!");
    // The backspace removes the x and the paste adds the exclamation mark, which leaves Ada!.
    display.Do({"key", "A", "d", "a", "x", "BackSpace", "ctrl+v"});
    EXPECT_TRUE(Await([&] { return field->GetText() == "Ada!"; })) << field->GetText();

    display.Do({"windowsize", id, "1", "1"});
    EXPECT_TRUE(Await([] { return Screen::Size() == Vec2(1, 1); }));
    display.Do({"windowsize", id, "700", "300", "windowunmap", id});
    EXPECT_TRUE(Await([&] { return Screen::Size() == Vec2(700, 300) && !GetEngine().HasFocus(); }));
}

}  // namespace
}  // namespace engine
