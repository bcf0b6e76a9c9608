/*
 * Runs tweens on a box with frames of chosen length and compares its state with values worked out
 * by hand. The lengths given in the tests are sums of powers of two, so they add up without
 * rounding.
 */
#include "engine/tween/tween.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr TweenEase LINEAR = TweenEase::LINEAR;

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = SceneObject::Create("Box")->GetTransform();
    }

    float XAfter(double seconds) {
        Step(1, seconds);
        return box->LocalPosition().x;
    }

    Ref<Transform> box;
};

TEST_F(TweenTest, StepsFollowEachOtherAndCarryOverTheirSpareTime) {
    int completions = 0;
    // The delay counts before the first step, though it is chained last. The moves thus run from
    // 0.25 to 0.5 and from 0.625 to 0.875 seconds.
    const Tween tween = Tween::On(box)
                            .LocalMove({8, 0, 0}, 0.25f)
                            .Wait(0.125f)
                            .LocalMove({0, 0, 0}, 0.25f, LINEAR)
                            .Delay(0.25f)
                            .OnComplete([&] { ++completions; });
    EXPECT_EQ(XAfter(0.125), 0);
    box->SetLocalPosition({4, 0, 0});  // a step starts from what it finds
    EXPECT_FLOAT_EQ(XAfter(0.25), 7);  // easing out: three quarters of the way in half the time
    // At 0.6875 seconds the last move is 0.0625 of 0.25 in, a quarter, which takes 8 to 6.
    EXPECT_FLOAT_EQ(XAfter(0.3125), 6);
    EXPECT_EQ(completions, 0);

    EXPECT_EQ(XAfter(0.25), 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LoopsRestartFromTheFirstValueAndStandStillWithTime) {
    const Tween twice = Tween::On(box).LocalMove({4, 0, 0}, 0.25f, LINEAR).Loops(2);
    const Tween endless = Tween::On(box).Scale(Vec3(3), 0.25f, LINEAR).Loops(Tween::FOREVER);
    // Takes no time and loops forever, so one frame could hold endless rounds of it; the step must
    // still return.
    Tween::On(box).LocalRotate({0, 90, 0}, 0).Loops(Tween::FOREVER);
    // The second loop is a quarter done, which gives 1 because it starts again at 0 and not at 4.
    EXPECT_FLOAT_EQ(XAfter(0.3125), 1);
    EXPECT_THAT(box->Forward(), IsNear(RIGHT, 1e-5));

    Time::SetScale(0);
    EXPECT_FLOAT_EQ(XAfter(0.25), 1);
    Time::SetScale(1);

    EXPECT_FLOAT_EQ(XAfter(0.3125), 4);
    EXPECT_FALSE(twice.IsPlaying());
    EXPECT_TRUE(endless.IsPlaying());
    // After 0.625 seconds of running time the third loop is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(box->LocalScale().x, 2);
}

TEST_F(TweenTest, KillingOrDestroyingTheTargetStopsItWithoutCompleting) {
    const auto move = [](const Ref<Transform>& target) -> Tween {
        return Tween::On(target).LocalMove({4, 0, 0}, 0.5f, LINEAR).OnComplete([] { ADD_FAILURE(); });
    };
    const Ref<Transform> other = SceneObject::Create("Other")->GetTransform();
    move(box);
    const Tween ofOther = move(other);
    Step(1, 0.125);

    Tween::KillAll(box);
    EXPECT_FLOAT_EQ(XAfter(0.125), 1);
    EXPECT_TRUE(ofOther.IsPlaying());

    Destroy(other->GetSceneObject());
    move(box).Kill();
    Advance(1);
    EXPECT_FALSE(ofOther.IsPlaying());
    EXPECT_FLOAT_EQ(XAfter(0), 1);
}

TEST_F(TweenTest, ACompletionMayStartAnotherOrThrowWithoutDisturbingTheRest) {
    Tween::On(box).OnComplete([] { throw Error("oops"); });
    Tween::On(box).OnComplete([this] {
        // Adds many tweens while a completion is still being handled; they take effect in the next
        // frame.
        for (int i = 0; i < 100; ++i) Tween::On(box).LocalMove({5, 0, 0}, 0);
    });
    EXPECT_EQ(XAfter(FRAME), 0);
    EXPECT_EQ(XAfter(FRAME), 5);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("oops")));
}

}  // namespace
}  // namespace engine
