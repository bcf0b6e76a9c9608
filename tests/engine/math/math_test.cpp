#include "engine/math/damping.h"
#include "engine/math/name_hash.h"
#include "engine/math/random.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_EQ(Cross({1, 0, 2}, UP), Vec3(-2, 0, 1));
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT, UP), 90, 1e-3);
    EXPECT_THAT(FromEuler({0, 90, 0}) * FORWARD, IsNear(RIGHT, 1e-5));
    EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(-UP, 1e-5));
    EXPECT_THAT(FromEuler({90, 90, 90}) * RIGHT, IsNear(RIGHT, 1e-5));
}

TEST(Math, RotationsSurviveEulerAnglesAndLookWhereTold) {
    RandomGenerator random(3);
    std::vector<Quat> rotations{{}, FromEuler({90, 30, 10}), FromEuler({-90, 200, 0}), FromEuler({0, 180, 0})};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
    for (const Quat& rotation : rotations) {
        const Vec3 forward = rotation * FORWARD;
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_THAT(LookRotation(forward) * FORWARD, IsNear(forward, 1e-3));
        EXPECT_THAT(FromToRotation(FORWARD, forward) * FORWARD, IsNear(forward, 1e-3));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3());
}

TEST(Math, ConversionsSaturateAndHalvesGoToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(NameHash("123456789"), static_cast<std::int32_t>(0xCBF43926));
}

TEST(Math, ColoursSurviveHexAndHsv) {
    for (const char* hex : {"#2F80ED", "#EB5757", "#F2B632", "#9B51E0", "#000000", "#808080"}) {
        EXPECT_EQ("#" + Color::FromHsv(Color::FromHex(hex)->ToHsv()).ToHex(), hex);
    }
    EXPECT_EQ(Color::FromHex("#F008")->ToHex(true), "FF000088");
    for (const char* bad : {"", "2F80ED", "#12345", "#GG0000", "#-10000"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(Math, CurvesAreStraightUnlessGivenSlopes) {
    const auto curve = FromJson<Curve>(JsonValue::Parse("[[0, 0], [2, 4], [3, 0, 0, 0], [4, 1, 0, 0]]"));
    const std::pair<float, float> cases[] = {{-1, 0}, {0.5f, 1}, {2, 4}, {3.25f, 0.15625f}, {9, 1}};
    for (const auto& [time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << time;
}

TEST(Math, DampingArrivesWithoutOvershootAtAnyFrameRate) {
    for (const float step : {0.001f, 0.016f, 0.5f}) {
        float value = 0;
        float velocity = 300;
        for (float time = 0; time < 2; time += step) {
            value = SmoothDamp(value, 10, velocity, 0.2f, step);
            ASSERT_LE(value, 10);
        }
        EXPECT_NEAR(value, 10, 0.01);
    }
}

TEST(Math, RandomRangesLeaveOutTheUpperBoundAndDoNotOverflow) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, std::set({-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace engine
