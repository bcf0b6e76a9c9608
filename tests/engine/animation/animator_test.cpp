/*
 * Plays animation clips and controllers written as inline JSON on a small spawned object and
 * checks the pose, members and events they produce. Build spawns a root that carries the Animator
 * and a Lantern, with a child Arm. ArmAfter then advances one frame of a chosen length and returns
 * the arm's x. The shared clips put the arm at distinct places, so that one number tells which
 * clips are playing and at what weight. Lantern receives animated members and counts its event
 * calls and change notices.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animator_override_set.h"
#include "engine/math/name_hash.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Target for member tracks and events. The label is registered although it can't be animated,
// because a faulty clip below needs such a member; the two counters are left unregistered.
class Lantern : public Component {
public:
    static void Describe(Type<Lantern>& type) {
        type.Name("Test.Lantern")
            .Field("tint", &Lantern::tint)
            .Field("label", &Lantern::label)
            .Property("Glow", &Lantern::Glow, &Lantern::SetGlow)
            .Method("Ring", &Lantern::Ring);
    }

    float Glow() const { return glow; }
    void SetGlow(float value) { glow = value; }
    void Ring() { ++rings; }
    // Counts notices of written fields, which is how a test can tell that a held pose is not
    // written again.
    void OnFieldChanged() override { ++changes; }

    Color tint;
    std::string label;
    float glow = 0;
    int rings = 0;
    int changes = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // A clip's member tracks and event methods are checked when it is loaded, so Lantern has to be
    // known before a clip that names it.
    void RegisterTypes(TypeRegistry& types) override { types.Add<Lantern>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // "left" and "right" hold x at -4 and 4. "swing" moves 8 units a second and takes its
        // length of 1 from its last key. "tick" rings at the start of each round of 0.125 seconds.
        Content::Define("clips", R"({"assets": {
            "left": {"type": "AnimationClip", "length": 1, "tracks": {"Arm": {"position": [-4, 0, 0]}}},
            "right": {"type": "AnimationClip", "length": 0.5, "tracks": {"Arm": {"position": [4, 0, 0]}}},
            "swing": {"type": "AnimationClip", "ease": "LINEAR", "events": [{"time": 0.5, "method": "Ring"}],
                      "tracks": {"Arm": {"position": [[0, [0, 0, 0]], [1, [8, 0, 0]]]}}},
            "tick": {"type": "AnimationClip", "length": 0.125, "loop": true, "events": [{"time": 0, "method": "Ring"}]}
        }})");
    }

    /// The arm rests at x = 1.
    void Build(std::string_view controller) {
        // Doubled braces are literal ones for fmt. Track paths are relative to the animator's
        // object, so "Arm" is the child and an empty path the root with its Lantern.
        animator = Spawn<Animator>(fmt::format(R"({{"components": {{"Lantern": {{}}, "Animator": {{"controller": {}}}}},
                                                   "children": {{"Arm": {{"position": [1, 0, 0]}}}}}})",
                                               controller));
        arm = animator->GetTransform().Find("Arm");
        lantern = animator->GetComponent<Lantern>();
    }

    // The whole time passes in a single frame, however long. Zero seconds evaluates the pose
    // without moving on.
    float ArmAfter(double seconds) {
        Step(1, seconds);
        return arm->LocalPosition().x;
    }

    bool IsIn(std::string_view state, int layer = 0) {
        return animator->CurrentState(layer).nameHash == NameHash(state);
    }

    Ref<Animator> animator;
    Ref<Transform> arm;
    Ref<Lantern> lantern;
};

TEST_F(AnimatorTest, AClipDrivesTransformsSwitchesAndMembers) {
    // An offset is added to the rest position, where a position track replaces it. Rotation keys
    // are angles, so 0 to 360 is a full turn and not a standstill.
    Build(R"({"layers": [{"states": {"Show": {"clip": {"ease": "LINEAR", "tracks": {
        "Arm": {"offset": [[0, 0], [0.5, [0, 2, 0]]], "rotation": [[0, 0], [0.5, [0, 360, 0]]],
                "scale": [[0, 1], [0.25, 3, "IN"]], "active": [[0, true], [0.25, false]]},
        "": {"Lantern.tint": [[0, "#000000"], [0.5, "#FF0000"]], "Lantern.Glow": [[0, 0], [0.5, 8]],
             "Lantern.enabled": false}}}}}}]})");
    // A quarter of the 0.5 seconds: the offset is 0.5, the turn 90 degrees, red 0.25 and Glow 2.
    // The scale is halfway to its key at 0.25, and "IN" makes that half a quarter: 1 + 2 * 0.25 =
    // 1.5. The active track doesn't blend and stays true until its next key.
    Step(1, 0.125);
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 0.5f, 0), 1e-5));
    EXPECT_THAT(arm->Forward(), IsNear(RIGHT, 1e-5));
    EXPECT_FLOAT_EQ(arm->LocalScale().y, 1.5f);
    EXPECT_TRUE(arm->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(lantern->tint, (Color{0.25f, 0, 0, 1}));
    EXPECT_FLOAT_EQ(lantern->glow, 2);
    EXPECT_FALSE(lantern->IsEnabled());

    Advance(1);
    EXPECT_FALSE(arm->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(lantern->glow, 8);
    // Taken after the clip has ended; the check that it is above 0 keeps the comparison from
    // passing merely because nothing was counted.
    const int changes = lantern->changes;
    Step(3);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(lantern->changes, changes) << "a held pose is not written again";
}

TEST_F(AnimatorTest, AClipCanBeSampledWithoutAScene) {
    Content::Define("bob", R"({"type": "AnimationClip", "loop": true,
                               "tracks": {"Body": {"offset": [[0, 0], [1, [0, 2, 0]]]}, "Head": {"scale": 5}}})");
    // 2.5 seconds in a loop of 1 is 0.5 into the round, which adds 1 to the given y of 1. The
    // scale track belongs to "Head", so Body keeps the scale of 2 passed in.
    const LocalPose pose = Content::Load<AnimationClip>("bob")->SamplePose("Body", 2.5f, {{3, 1, 0}, {}, Vec3(2)});
    EXPECT_THAT(pose.position, IsNear(Vec3(3, 2, 0), 1e-5));
    EXPECT_EQ(pose.scale, Vec3(2));
}

TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes) {
    Build(R"({"parameters": {"Screen": 0, "Locked": true, "Poke": "trigger"}, "layers": [{
        "states": {"Idle": {"transitions": [{"to": "Left", "when": "Screen == 2 && !Locked"}]},
                   "Left": {"clip": "clips/left"},
                   "Right": {"clip": "clips/right", "transitions": [{"to": "Idle"}]}},
        "transitions": [{"to": "Right", "when": "Poke"}]}]})");
    animator->SetInteger(NameHash("Screen"), 2);
    // Screen matches but Locked is still true, so Idle stays. It has no clip, and the arm rests at
    // 1.
    EXPECT_EQ(ArmAfter(FRAME), 1);
    EXPECT_FALSE(animator->CurrentClip());
    animator->SetBool(NameHash("Locked"), false);
    EXPECT_EQ(ArmAfter(FRAME), -4);
    // Locking again doesn't leave Left, which has no transition of its own.
    animator->SetBool(NameHash("Locked"), true);

    for (int poke = 0; poke < 2; ++poke) {
        animator->SetTrigger(NameHash("Poke"));
        EXPECT_EQ(ArmAfter(0.25), 4);
        // 0.25 of 0.5 seconds is 0.5 in both rounds; had the second trigger not restarted Right,
        // it would be at its end.
        EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f) << "a trigger starts its state again";
    }
    // The clip reaches its end in this frame. The transition to Idle has no condition and is taken
    // in the next one, once the clip has played through.
    EXPECT_EQ(ArmAfter(0.25), 4);
    EXPECT_EQ(ArmAfter(FRAME), 1) << "what is no longer driven returns to rest";
    EXPECT_TRUE(IsIn("Idle"));

    arm->SetLocalPosition({7, 0, 0});
    EXPECT_EQ(ArmAfter(FRAME), 7) << "and is then left alone";
}

TEST_F(AnimatorTest, ALastingConditionFromAnyStateDoesNotRestartItsState) {
    Build(R"({"parameters": {"Run": 1}, "layers": [{"states": {"Idle": {}, "Swing": {"clip": "clips/swing"}},
                                                    "transitions": [{"to": "Swing", "when": "Run > 0.5"}]}]})");
    // The condition holds in every frame. If it restarted Swing each time, the second reading
    // would be 1 again and not 2.
    EXPECT_FLOAT_EQ(ArmAfter(0.125), 1);
    EXPECT_FLOAT_EQ(ArmAfter(0.125), 2);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromWhereItStood) {
    Build(
        R"({"layers": [{"states": {"Left": {"clip": "clips/left"}, "Right": {"clip": "clips/right"}, "Idle": {}}}]})");
    // The first state listed, Left, is playing. The target counts as the current state at once;
    // after a quarter of the fade x is -4 + 8 * 0.25 = -2.
    animator->CrossFade(NameHash("Right"), 1);
    EXPECT_TRUE(IsIn("Right"));
    EXPECT_FLOAT_EQ(ArmAfter(0.25), -2);

    animator->CrossFade(NameHash("Idle"), 0.5f);
    EXPECT_FLOAT_EQ(ArmAfter(0), -2);
    // The first fade runs on beneath the second. It is now halfway, at 0, and Idle's rest of 1 has
    // half the weight, giving 0.5; a pose frozen at -2 would give -0.5.
    EXPECT_FLOAT_EQ(ArmAfter(0.25), 0.5f);
    EXPECT_FLOAT_EQ(ArmAfter(0.25), 1);
}

TEST_F(AnimatorTest, RotationsBlendTheShortWayRound) {
    // Halfway between 340 and 20 degrees is 0 by the short way; averaging the plain numbers would
    // turn the arm to 180, facing backwards.
    Build(R"({"parameters": {"Lean": 0.5}, "layers": [{"states": {"Lean": {"blendBy": "Lean", "blend": [
        {"at": 0, "clip": {"tracks": {"Arm": {"rotation": [0, 340, 0]}}}},
        {"at": 1, "clip": {"tracks": {"Arm": {"rotation": [0, 20, 0]}}}}]}}}]})");
    Step();
    EXPECT_THAT(arm->Forward(), IsNear(FORWARD, 1e-5));
}

TEST_F(AnimatorTest, AnActionLayerCoversABlendAndCanBeFittedToAnInterval) {
    Build(R"({"parameters": {"Run": 0.75, "Speed": 1}, "layers": [
        {"states": {"Move": {"blendBy": "Run", "blend": [{"at": 0, "clip": "clips/left"}, {"at": 1, "clip": "clips/right"}]}}},
        {"weight": 0, "states": {"Swing": {"clip": "clips/swing", "speedBy": "Speed"}}}]})");
    Advance(1);
    // The blend gives -4 * 0.25 + 4 * 0.75 = 2. Swing has meanwhile run past its event on the
    // weightless second layer. The current clip is the one with the larger share.
    EXPECT_FLOAT_EQ(ArmAfter(0), 2);
    EXPECT_EQ(animator->CurrentClip()->Name(), "right");
    EXPECT_EQ(lantern->rings, 0) << "a layer without weight raises no events";

    animator->SetLayerWeight(1, 1);
    animator->Play(NameHash("Swing"), 1);
    animator->SetFloat(NameHash("Speed"), 2);
    // The length is reported without the speed, so a caller can fit the clip to an interval by
    // dividing: 1 second over 0.5 gives the speed of 2.
    EXPECT_EQ(animator->CurrentState(1).length, 1);
    // 0.1875 seconds at double speed is 0.375 into the clip, so x is 3 and the event at 0.5 is
    // still ahead.
    EXPECT_FLOAT_EQ(ArmAfter(0.1875), 3);
    EXPECT_EQ(lantern->rings, 0);

    animator->SetLayerWeight(1, 0.5f);
    // The clip reaches exactly 0.5, where x is 4 and the event fires. Half weight over the blend's
    // 2 gives 3.
    EXPECT_FLOAT_EQ(ArmAfter(0.0625), 3);
    EXPECT_EQ(lantern->rings, 1);
    Advance(2);
    EXPECT_EQ(lantern->rings, 1);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventOnceARoundEvenInLongFrames) {
    Build(R"({"layers": [{"states": {"Tick": {"clip": "clips/tick"}}}]})");
    Step(1, 0.0625);
    EXPECT_EQ(lantern->rings, 1);
    Step(1, 0.0625);
    EXPECT_EQ(lantern->rings, 2);
    // The clock goes from 0.125 to 0.4375 and passes the round starts at 0.25 and 0.375, so one
    // frame raises two events.
    Step(1, 0.3125);
    EXPECT_EQ(lantern->rings, 4);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRewinds) {
    Build(R"({"layers": [{"states": {"Idle": {}, "Swing": {"clip": "clips/swing"}}}]})");
    // Play starts an eighth into the clip, and another 0.125 seconds brings x to 0.25 * 8 = 2.
    animator->Play(NameHash("Swing"), 0, 0.125f);
    EXPECT_FLOAT_EQ(ArmAfter(0.125), 2);
    animator->SetEnabled(false);
    // A disabled animator leaves the pose as it is and doesn't return the arm to rest.
    EXPECT_FLOAT_EQ(ArmAfter(0.25), 2);

    animator->SetEnabled(true);
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(ArmAfter(0.125), 2);
    animator->SetUpdateMode(AnimatorUpdateMode::UNSCALED_TIME);
    EXPECT_FLOAT_EQ(ArmAfter(0.125), 3);

    // Deactivating the object, unlike disabling the component, loses the playing state: it begins
    // again in the first state, with the arm at rest.
    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(ArmAfter(FRAME), 1);
}

TEST_F(AnimatorTest, AnOverrideSwapsAClipWhileItPlays) {
    Build(R"({"layers": [{"states": {"Left": {"clip": "clips/left"}}}]})");
    const Ref<AnimatorOverrideSet> set = AnimatorOverrideSet::Create(animator->Controller());
    animator->SetOverrideSet(set);
    EXPECT_EQ(ArmAfter(FRAME), -4);

    // The pairs are a copy, so the new clip takes effect through ApplyOverrides. The state goes on
    // as Left but now has the replacement's length of 0.5.
    std::vector<ClipOverride> pairs = set->Overrides();
    pairs.at(0).replacement = Content::Load<AnimationClip>("clips/right");
    set->ApplyOverrides(pairs);
    EXPECT_EQ(ArmAfter(FRAME), 4);
    EXPECT_EQ(animator->CurrentState().length, 0.5f);
}

TEST_F(AnimatorTest, WhatIsMissingIsWarnedOfOnce) {
    Build(R"({"layers": [{"states": {"Kick": {"clip": {"tracks": {"Leg": {"scale": 2}, "Arm": {"position": 3}}}}}}]})");
    // Both frames ask for the missing state and parameter, yet each is reported once. The unknown
    // state doesn't stop Kick, and the absent Leg doesn't keep the Arm track from working; its
    // plain 3 fills all three axes.
    for (int frame = 0; frame < 2; ++frame) {
        animator->Play(NameHash("Fly"));
        animator->SetFloat(NameHash("Lift"), 1);
        EXPECT_EQ(ArmAfter(FRAME), 3);
    }
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no state"), HasSubstr("no parameter"), HasSubstr("\"Leg\"")));
}

// These faults surface on loading, before anything plays, and the message must hold the asset's
// path along with the spot or name at fault.
TEST_F(AnimatorTest, AFaultInAFileNamesItsPlace) {
    const struct {
        const char* type;
        const char* fields;
        const char* message;
    } cases[] = {
        {"AnimationClip", R"("tracks": {"Arm": {"spin": 1}})", "tracks.Arm.spin"},
        {"AnimationClip", R"("tracks": {"Arm": {"Lantern.size": 1}})", "no writable member size"},
        {"AnimationClip", R"("tracks": {"Arm": {"Lantern.label": "a"}})", "cannot be animated"},
        {"AnimationClip", R"("tracks": {"Arm": {"scale": [[1, 1], [0, 2]]}})", "order of time"},
        {"AnimationClip", R"("events": [{"method": "Sing"}])", "Sing"},
        {"AnimationClip", R"("length": 1, "events": [{"time": 2, "method": "Ring"}])", "outside the clip"},
        {"AnimatorController", R"("parameters": {"Go": "now"})", "parameters.Go"},
        {"AnimatorController", R"("layers": [{}])", "layers.0.states"},
        {"AnimatorController", R"("layers": [{"states": {"A": {"transitions": [{"to": "B"}]}}}])", "no state \"B\""},
        {"AnimatorController", R"("layers": [{"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}]}])",
         "no parameter \"Go\""},
    };
    int count = 0;
    for (const auto& [type, fields, message] : cases) {
        // Each case gets a path of its own, so that a definition can't be confused with an earlier
        // one.
        const std::string path = fmt::format("faulty{}", ++count);
        Content::Define(path, fmt::format(R"({{"type": "{}", {}}})", type, fields));
        // Loading as DataAsset lets one loop cover both clips and controllers.
        EXPECT_THAT([&] { Content::Load<DataAsset>(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
