#include "engine/input/input.h"

#include <fmt/format.h>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Record(Input::FingerDown(), "down");
        Record(Input::FingerUpdate(), "update");
        Record(Input::FingerUp(), "up");
    }

    std::vector<std::string> NextFrameEvents() {
        Step();
        return std::exchange(_heard, {});
    }

    std::string NextFrameOf(KeyCode key) {
        Step();
        return fmt::format("{}{}{}", Input::WasKeyPressed(key) ? "pressed " : "", Input::IsKeyHeld(key) ? "held" : "",
                           Input::WasKeyReleased(key) ? "released" : "");
    }

private:
    void Record(Event<const Finger&>& event, const char* name) {
        event.AddListener([this, name](const Finger& finger) {
            _heard.push_back(fmt::format("{} {} at {}{}", name, finger.index, finger.position.x,
                                         Input::IsOverUi(finger.index) ? " over UI" : ""));
        });
    }

    std::vector<std::string> _heard;
};

TEST_F(InputTest, EachFingerGoesDownUpdatesEveryFrameAndLifts) {
    InputDevice::PressFinger(0, {10, 0});
    EXPECT_THAT(NextFrameEvents(), ElementsAre("down 0 at 10", "update 0 at 10"));

    InputDevice::MoveFinger(0, {20, 0});
    InputDevice::MoveFinger(0, {30, 0});
    InputDevice::PressFinger(3, {70, 0});
    EXPECT_THAT(NextFrameEvents(), ElementsAre("down 3 at 70", "update 0 at 30", "update 3 at 70"));
    EXPECT_EQ(Input::Fingers().front().startPosition.x, 10);

    InputDevice::LiftFinger(0);
    EXPECT_THAT(NextFrameEvents(), ElementsAre("update 0 at 30", "up 0 at 30", "update 3 at 70"));
    EXPECT_THAT(NextFrameEvents(), ElementsAre("update 3 at 70"));
}

TEST_F(InputTest, TwoTapsWithinAFrameAreBothHeardAndTheUisVerdictStaysWithItsOwn) {
    GetEngine().At(FrameStep::POINTERS, [] {
        for (const PointerChange& change : Input::PointerChanges()) {
            if (change.position.x < 50) Input::SetOverUi(change.finger, true);
        }
    });
    for (const float x : {10.0f, 90.0f}) {
        InputDevice::PressFinger(0, {x, 0});
        InputDevice::LiftFinger(0);
    }
    EXPECT_THAT(NextFrameEvents(), ElementsAre("down 0 at 10 over UI", "update 0 at 10 over UI", "up 0 at 10 over UI"));
    EXPECT_THAT(NextFrameEvents(), ElementsAre("down 0 at 90", "update 0 at 90", "up 0 at 90"));
}

TEST_F(InputTest, AHoveringMouseIsNoFinger) {
    InputDevice::MoveFinger(0, {5, 6});
    InputDevice::LiftFinger(0);
    EXPECT_THAT(NextFrameEvents(), IsEmpty());
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
}

TEST_F(InputTest, AKeyTappedWithinAFrameIsPressedInOneFrameAndReleasedInTheNext) {
    InputDevice::PressKey(KeyCode::W);
    InputDevice::ReleaseKey(KeyCode::W);
    InputDevice::PressKey(KeyCode::W);
    EXPECT_EQ(NextFrameOf(KeyCode::W), "pressed held");
    EXPECT_EQ(NextFrameOf(KeyCode::W), "released");
    EXPECT_EQ(NextFrameOf(KeyCode::W), "pressed held");
    InputDevice::PressKey(KeyCode::W);  // the keyboard's own repeat
    EXPECT_EQ(NextFrameOf(KeyCode::W), "held");
}

TEST_F(InputTest, LosingFocusLiftsEveryFingerAndKey) {
    InputDevice::PressFinger(1, {10, 0});
    InputDevice::PressKey(KeyCode::A);
    NextFrameEvents();

    GetEngine().SetFocus(false);
    EXPECT_THAT(NextFrameEvents(), ElementsAre("update 1 at 10", "up 1 at 10"));
    EXPECT_EQ(Input::PointerChanges().front().kind, PointerChange::Kind::CANCEL);
    EXPECT_TRUE(Input::WasKeyReleased(KeyCode::A));

    GetEngine().SetFocus(true);
    InputDevice::LiftFinger(1);
    InputDevice::ReleaseKey(KeyCode::A);
    EXPECT_THAT(NextFrameEvents(), IsEmpty());
    EXPECT_FALSE(Input::WasKeyReleased(KeyCode::A));
}

TEST_F(InputTest, TypingArrivesInOrderForOneFrameAndDoesNotSteer) {
    InputDevice::PressKey(KeyCode::D);
    Step();
    Input::SetTextEntry(true);
    InputDevice::PressKey(KeyCode::A);
    InputDevice::TypeText("a");
    InputDevice::TypeEditKey(EditKey::BACKSPACE);
    Step();
    EXPECT_TRUE(std::ranges::equal(Input::Typing(), std::vector<Typed>{"a", EditKey::BACKSPACE}));
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::A));
    EXPECT_TRUE(Input::WasKeyReleased(KeyCode::D));
    Step();
    EXPECT_TRUE(Input::Typing().empty());
}

}  // namespace
}  // namespace engine
