/*
 * Presses simulated fingers and keys and checks the stick events that the input controllers raise,
 * along with the things that follow them: a mover, the drawn stick and a container fitted to the
 * safe area. Start sets up both controllers and a canvas, then subscribes to the down, up and move
 * channels. The fixture keeps running counts of downs and ups but only the latest move, so a check
 * must follow the frame it is about.
 */
#include "engine/system/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "gameplay/input/keyboard_controller.h"
#include "gameplay/input/keyboard_input_controller.h"
#include "gameplay/input/stick_controller.h"
#include "gameplay/input/stick_input_controller.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class StickTest : public GameplayTest {
protected:
    // `stick` must be a whole JSON object, "{}" for the defaults, as it becomes the value of a
    // field.
    void Start(const std::string& stick) {
        Spawn(R"({"components": {"KeyboardInputController": {}, "StickInputController": {"_stickController": )" +
              stick + "}}}");
        canvas = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}}, "children": {
            "Stick": {"components": {"RectTransform": {}, "CanvasGroup": {}, "StickUI": {"stickTr": "@Knob"}},
                      "children": {"Knob": {"components": {"RectTransform": {}}}}},
            "Button": {"components": {"RectTransform": {"anchor": "TOP_LEFT", "size": [200, 200]}, "Image": {}, "Button": {}}}}})");
        Content::Injected<StickDownEvent>()->AddEventListener([this](StickSide, Vec3) { ++downs; });
        Content::Injected<StickUpEvent>()->AddEventListener([this](StickSide, bool) { ++ups; });
        Content::Injected<StickMoveEvent>()->AddEventListener([this](StickSide, Vec3 along, Vec3 start, bool far) {
            direction = along;
            center = start;
            moved = far;
        });
        Step();
    }

    // Pressing and moving take a frame each, so the controller sees the start point first. The
    // finger stays down until the caller lifts it.
    void Drag(const Vec2& from, const Vec2& to, int finger = 0) {
        InputDevice::PressFinger(finger, from);
        Step();
        InputDevice::MoveFinger(finger, to);
        Step();
    }

    Ref<SceneObject> canvas;
    int downs = 0;
    int ups = 0;
    Vec3 direction;
    Vec3 center;
    bool moved = false;
};

TEST_F(StickTest, ADragDeflectsByTheSquareOfItsLengthAndIsDrawn) {
    Start("{}");
    const auto mover = Spawn(R"({"components": {"SimpleStickMover": {}}})");
    Drag({100, 300}, {120, 300});
    // A drag of 20 pixels is too short to count as movement.
    EXPECT_FALSE(moved);
    InputDevice::MoveFinger(0, {100, 400});
    Advance(1);
    EXPECT_TRUE(moved);
    // 100 pixels are half the full reach of 200, and 0.5 squared is 0.25. Up on the screen becomes
    // forward in the world, along z.
    EXPECT_THAT(direction, IsNear(Vec3(0, 0, 0.25f), 1e-5));
    EXPECT_NEAR(mover->GetTransform().Position().z, 2.5, 0.1);
    // The drawn knob follows the squared value: 0.25 of 100 pixels puts it 25 above the start at
    // 300.
    EXPECT_THAT(At<Transform>(canvas, "Stick/Knob")->Position(), IsNear(Vec3(100, 325, 0), 0.01));
    EXPECT_FLOAT_EQ(At<CanvasGroup>(canvas, "Stick")->Alpha(), 0.8f);

    InputDevice::LiftFinger(0);
    Advance(0.2);
    EXPECT_EQ(ups, 1);
    EXPECT_THAT(At<Transform>(canvas, "Stick/Knob")->Position(), IsNear(Vec3(270, 480, 0), 0.01));
}

TEST_F(StickTest, ItLeavesTheOtherHalfTheUiAndASecondFingerAlone) {
    Start("{}");
    // Where a finger lands decides: x = 270 is already outside the stick's half, 269 below is
    // inside. The second finger lands on the button, which takes it.
    Drag({270, 300}, {100, 300}, 0);
    Drag({20, 940}, {100, 300}, 1);
    EXPECT_EQ(downs, 0);
    Drag({269, 300}, {0, 300}, 2);
    // Finger 2 still holds the stick, so this one must neither steer it nor end it when lifted.
    Drag({100, 100}, {100, 400}, 3);
    InputDevice::LiftFinger(3);
    Step();
    EXPECT_EQ(std::pair(downs, ups), std::pair(1, 0));
    EXPECT_THAT(direction, IsNear(-RIGHT, 1e-5));
}

TEST_F(StickTest, AFollowingCentreKeepsItsScaledMarginFromTheEdge) {
    Start(R"({"_followFinger": true})");
    Drag({100, 50}, {400, 50});
    // The centre trails the finger by the full reach, 400 - 200 = 200, and the margin lifts it
    // from y = 50 to 110.
    EXPECT_THAT(center, IsNear(Vec3(200, 110, 0), 1e-3));
}

TEST_F(StickTest, HeldKeysSteerLikeAStickUntilTheLastIsReleased) {
    Start("{}");
    InputDevice::PressKey(KeyCode::W);
    Step(2);
    EXPECT_EQ(direction, FORWARD);
    InputDevice::PressKey(KeyCode::RIGHT_ARROW);
    Step(2);
    // Two keys give a direction of length 1, not 1.414, so moving diagonally is no faster.
    EXPECT_THAT(direction, IsNear(Vec3(0.7071f, 0, 0.7071f), 1e-3));
    InputDevice::ReleaseKey(KeyCode::W);
    Step();
    // Each press raises a down event, but letting go of one key raises no up while the other is
    // held.
    EXPECT_EQ(std::pair(downs, ups), std::pair(2, 0));
    // Losing focus counts as releasing the arrow key, which would otherwise go on steering.
    GetEngine().SetFocus(false);
    Step();
    EXPECT_EQ(ups, 1);
}

TEST_F(StickTest, AContainerKeepsClearOfTheNotch) {
    Screen::Resize(1000, 2000);
    const auto rect = Spawn<RectTransform>(
        R"({"components": {"RectTransform": {}, "SimpleSafeAreaContainer": {"_conformX": false}}})");
    // Changed after the container exists, so it must notice this by itself. Vertically 100 / 2000
    // gives 0.05 and 1900 / 2000 gives 0.95; x keeps 0 to 1 because `_conformX` is off.
    Screen::SetSafeArea({50, 100, 900, 1800});
    Step();
    EXPECT_THAT(rect->AnchorMin(), IsNear(Vec2(0, 0.05f), 1e-5));
    EXPECT_THAT(rect->AnchorMax(), IsNear(Vec2(1, 0.95f), 1e-5));
}

}  // namespace
}  // namespace gameplay
