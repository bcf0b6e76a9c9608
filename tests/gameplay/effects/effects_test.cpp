/*
 * Spawns effects and tweens from JSON, lets frames pass and compares poses, materials, time scale
 * and child counts with values worked out by hand. Most cases share one rhythm: SpawnEffect builds
 * the object and lets a frame go by, Trigger starts it, and Advance or Step carries it to a moment
 * just before or just after something is due. Elapsed time adds up over the calls of a case, so
 * changing one wait shifts the checks after it. The tween cases take their curves from Arc and
 * start tweens directly instead of through an effect. The last two cases drive an
 * AnimatorOptimizer, which switches an animator off when its clip is over.
 */
#include "engine/math/name_hash.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/effects/animator_optimizer.h"
#include "gameplay/effects/bump_effect.h"
#include "gameplay/effects/curved_move_tween.h"
#include "gameplay/effects/forever_rotator_tween.h"
#include "gameplay/effects/money_demos.h"
#include "gameplay/effects/object_tween.h"
#include "gameplay/effects/rotator_tween.h"
#include "gameplay/pool/objects_pool.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class EffectsTest : public GameplayTest {
protected:
    // Both arguments are pasted between braces, so they must be the inside of a JSON object, not a
    // whole one. Spawn finds the Effect whatever its concrete type, which is why callers name the
    // component only in the JSON.
    Ref<Effect> SpawnEffect(const std::string& components, const std::string& children = "") {
        const auto effect = Spawn<Effect>(R"({"components": {)" + components + R"(}, "children": {)" + children + "}}");
        Step();
        return effect;
    }

    // Halfway through its one second this gives a progress of 0.5 and a height of 2, so a move
    // from the origin to x = 10 passes (5, 2, 0). Height is back to 0 at the end, which lets the
    // move finish exactly on its target.
    static CurvedMoveTween::CurvedMoveData Arc() {
        return FromJson<CurvedMoveTween::CurvedMoveData>(JsonValue::Parse(
            R"({"duration": 1, "timeCurve": [[0, 0], [1, 1]], "heightCurve": [[0, 0], [0.5, 2], [1, 0]], "heightDiretion": [0, 1, 0]})"));
    }
    static Ref<Transform> NewThing() { return SceneObject::Create("Thing")->GetTransform(); }
};

TEST_F(EffectsTest, AListSkipsTheInactiveAndADelayedEffectPlaysLater) {
    const auto late = SpawnEffect(R"("BumpEffect": {"_delay": 0.5, "bumpTime": 1})");
    const auto off = SpawnEffect(R"("BumpEffect": {"_active": false, "bumpTime": 1})");
    // The empty first slot makes both the lookup and Trigger step over a missing effect.
    const EffectsList list{{{}, late, off}};
    EXPECT_EQ(list.GetEffect<BumpEffect>(), late);
    // The lookup goes by exact type: asking for the base class finds nothing, although both
    // entries derive from it.
    EXPECT_FALSE(list.GetEffect<Effect>());

    list.Trigger();
    // At 0.4 s the delay of 0.5 s is still running. At 0.8 s the bump is 0.3 s in, and at 1.6 s it
    // is past its end at 1.5 s, so the scale must be exactly 1 again.
    Advance(0.4);
    EXPECT_EQ(late->GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(off->GetTransform().LocalScale(), Vec3(1));
    Advance(0.4);
    EXPECT_NEAR(late->GetTransform().LocalScale().x, 1.2, 0.02);
    Advance(0.8);
    EXPECT_EQ(late->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(EffectsTest, MotionsMoveTheirObjectAndEndAsTheyShould) {
    // `endsAtRest` tells whether the object is back at the identity pose after Stop. The shake
    // returns there, while the two endless motions stay where Stop caught them.
    const struct {
        const char* effect;
        bool endsAtRest;
    } cases[] = {{R"("ShakeRotateEffect": {})", true},
                 {R"("ForeverRotate": {"_speed": [0, 90, 0]})", false},
                 {R"("ForeverStance": {})", false}};
    for (const auto& [json, endsAtRest] : cases) {
        const auto effect = SpawnEffect(json);
        const auto pose = [&] { return effect->GetTransform().LocalToWorld(); };
        effect->Trigger();
        Advance(0.1);
        EXPECT_TRUE(pose() != Mat4(1)) << json;
        Advance(0.6);
        effect->Stop();
        // The pose is taken right after Stop and compared again 0.1 s later, so a motion that kept
        // running would show up as a difference.
        const Mat4 stopped = pose();
        Advance(0.1);
        EXPECT_TRUE(pose() == stopped) << json;
        EXPECT_EQ(stopped == Mat4(1), endsAtRest) << json;
    }
}

TEST_F(EffectsTest, AFreezeEndsEvenWhenItIsCutShort) {
    const auto freeze = SpawnEffect(R"("FrameFreezeEffect": {"framesCount": 3})");
    freeze->Trigger();
    // The freeze is counted in frames: two leave the scale at 0 and the third restores it. Scaled
    // time stands still meanwhile, so a timer running on it could not end the freeze.
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    Step();
    EXPECT_EQ(Time::Scale(), 1);

    freeze->Trigger();
    // The second trigger arrives while the scale is already 0. If it took that 0 for the scale to
    // restore, the game would stay frozen after the deactivation below, which has to put 1 back at
    // once, without a frame in between.
    freeze->Trigger();
    EXPECT_EQ(Time::Scale(), 0);
    freeze->GetSceneObject().SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EffectsTest, AFlashGivesTheMaterialBackAndLeavesTheSharedOneAlone) {
    const auto flash = SpawnEffect(
        R"("MeshRenderer": {"materials": [{}]}, "MatFlashEffect": {"flashMat": "materials/flash", "renderers": ["@"], "overrideColor": "#00FF00"})");
    const auto renderer = flash->GetComponent<Renderer>();
    // Kept before the first flash, because the second trigger comes while the flash material is
    // still on the renderer. Taking that one for the original would leave the object green for
    // good.
    const auto own = renderer->SharedMaterial();
    flash->Trigger();
    Step(3);
    flash->Trigger();
    Step(3);
    const auto flashing = renderer->SharedMaterial();
    EXPECT_EQ(flashing->GetColor().ToHex(), "00FF00");
    // The override colour must go to a copy; written to the loaded asset, it would tint whatever
    // else uses that material.
    EXPECT_NE(Content::Load<Material>("materials/flash")->GetColor().ToHex(), "00FF00");
    Step(3);
    EXPECT_EQ(renderer->SharedMaterial(), own);

    // The copy belongs to the effect and has to go with it. A Ref tests false once its object is
    // destroyed, so holding `flashing` does not keep the material alive.
    Destroy(flash->GetSceneObject());
    Step();
    EXPECT_FALSE(flashing);
}

TEST_F(EffectsTest, AnExplosionEquipsAndThrowsOnlyTheMeshes) {
    const auto explosion =
        SpawnEffect(R"("PhysicExplosionEffect": {"_parent": "@"})",
                    R"("Bare": {}, "Piece": {"components": {"MeshRenderer": {"mesh": {"parts": [{}]}}}})");
    explosion->Trigger();
    const auto bodies = explosion->GetSceneObject().GetComponentsInChildren<Rigidbody>();
    // Bare has no mesh and must get no body. This is an ASSERT because the lines below index the
    // first element.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0]->GetComponent<ConvexCollider>());
    // No frame has passed since Trigger, so the velocity must be set within that call.
    EXPECT_GT(Length(bodies[0]->Velocity()), 0);
}

TEST_F(EffectsTest, EachBorrowedPuffGoesBackAfterItsOwnTime) {
    Content::Define("puff", R"({"components": {"PoolableObject": {}}})");
    const auto activator = SpawnEffect(R"("TemplateEffectActivator": {"templateToTrigger": "puff"})");
    // Asks the pool afresh on each call, so every check sees the puffs in use at that moment.
    const auto inUse = [] { return ObjectsPool::Instance()->GetAllInUse(Content::Load<PoolableObject>("puff")); };
    activator->Trigger();
    Advance(0.5);
    activator->Trigger();
    // The activator moves only after its second trigger. The first puff must stay at the origin,
    // while the one still out at 1.1 s stands at the new place.
    activator->SetPosition(UP);
    EXPECT_EQ(inUse().at(0)->GetTransform().Position(), Vec3());
    // At 1.1 s the first puff is 1.1 s old and back, the second only 0.6 s old and still out. One
    // timer shared by both would return them together.
    Advance(0.6);
    ASSERT_EQ(inUse().size(), 1u);
    EXPECT_EQ(inUse()[0]->GetTransform().Position(), UP);
    Advance(0.5);
    EXPECT_THAT(inUse(), IsEmpty());
}

TEST_F(EffectsTest, ATrailSurvivesALongFlightButNotAJump) {
    const auto trail = Spawn<TrailRenderer>(R"({"components": {"TrailEffect": {}, "TrailRenderer": {}}})");
    // The object covers 59 units here and jumps the same 59 back below. Only the distance within
    // one frame differs, 1 against 59, and that is what must clear the trail.
    for (int x = 0; x < 60; ++x) {
        trail->GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_GT(trail->PointCount(), 5);
    trail->GetTransform().SetPosition({});
    Step();
    EXPECT_LE(trail->PointCount(), 1);
}

TEST_F(EffectsTest, AFlightArcsAfterAMovingTargetAndItsCompletionMayStartAndKillOthers) {
    const auto thing = NewThing();
    const auto target = NewThing();
    const auto spinning = NewThing();
    const auto spin =
        std::make_shared<ForeverRotatorTween>(ForeverRotatorTween::ForeverRotatorTweenParams{{}, {0, 90, 0}}, spinning);
    spin->Start();
    // The only shared pointer held here dies at the end of the statement, so Start must leave the
    // running tween owned elsewhere. Its completion kills one tween and starts another while
    // tweens are being updated, so that update has to bear changes to its own set. The spin is
    // killed first, since otherwise two tweens would turn the same object.
    std::make_shared<CurvedMoveTween>(Arc(), thing, target, [&] {
        spin->Kill(false);
        std::make_shared<RotatorTween>(Arc(), spinning, Vec3())->Start();
    })->Start();

    // The target moves after Start, so the end point must be followed, not fixed at the beginning.
    target->SetPosition({10, 0, 0});
    Advance(0.5);
    EXPECT_THAT(thing->Position(), IsNear(Vec3(5, 2, 0), 0.01));
    // With the target gone halfway, the flight still has to finish at the last place the target
    // had.
    Destroy(target->GetSceneObject());
    Step(31);
    EXPECT_EQ(thing->Position(), Vec3(10, 0, 0));
    // The spin ran for about one second at 90 degrees per second before the completion killed it.
    // The rotator then needs one second to turn the object back to 0.
    EXPECT_NEAR(spinning->EulerAngles().y, 90, 4);
    Advance(1.5);
    EXPECT_NEAR(spinning->EulerAngles().y, 0, 2);
}

TEST_F(EffectsTest, ATweenOfSomethingDestroyedEndsQuietlyAndHoldsUpNoOther) {
    const auto gone = NewThing();
    const auto camera = Make<Camera>();
    bool completed = false;
    std::make_shared<FloatTween>(Arc(), camera, "fieldOfView", 20.0f)->Start();
    std::make_shared<CurvedMoveTween>(Arc(), gone, UP, [&] { completed = true; })->Start();
    // Destroyed before the first frame of its tween. The camera's tween must still make its way
    // from there to 20, and the completion must not run even after the full second.
    Destroy(gone->GetSceneObject());
    Advance(0.5);
    EXPECT_NEAR(camera->FieldOfView(), 40, 0.1);
    Advance(1);
    EXPECT_FALSE(completed);
    // The property name is checked in the constructor, so a misspelt one fails before Start.
    EXPECT_THROW(FloatTween(Arc(), camera, "zoom", 1), ArgumentError);
}

TEST_F(EffectsTest, CoinsBurstHomeInOneAfterAnotherAndTheFirstArrivalEndsIt) {
    Content::Define("coin", R"({"components": {"Rigidbody": {}, "SphereCollider": {}, "EasingTransition3D": {}}})");
    // The demo sits on Coins, so its children are the coins alone and Purse is not counted.
    const auto demo =
        Spawn<Magnetic3DMoneyDemo>(R"({"children": {"Purse": {"position": [9, 0, 0]}, "Coins": {"components": {
        "CollectedMoney3DAnimator": {"template": "coin", "totalDuration": 1, "minForce": 3, "maxForce": 3, "forceDuration": 0.2, "moveDuration": 0.3},
        "Magnetic3DMoneyDemo": {"start": "@", "end": "@/Purse", "count": 2}}}}})");
    int completions = 0;
    demo->GetComponent<CollectedMoney3DAnimator>()->animateCompletedEvent.AddListener([&] {
        ++completions;
        // The event comes while the arriving coin is still a child, so the coin has to be removed
        // after the listeners have run.
        EXPECT_THAT(demo->GetTransform().Child(0).Position(), IsNear(Vec3(9, 0, 0), 1e-3));
    });
    demo->Animate();
    // One trip takes 0.2 s of force and 0.3 s of move. At 0.6 s the first coin is home and one is
    // left; had both set out together, none would be.
    Advance(0.6);
    EXPECT_EQ(demo->GetTransform().ChildCount(), 1);
    Advance(0.5);
    EXPECT_EQ(demo->GetTransform().ChildCount(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsTest, IconsScatterAndFlyAcrossTheScreen) {
    Content::Define("icon", R"({"components": {"RectTransform": {}, "Image": {}, "EasingTransition": {}}})");
    const auto demo = Spawn<TestMagneticMoney>(R"({"children": {
        "Purse": {"components": {"RectTransform": {}}, "position": [400, 0, 0]}, "Icons": {"components": {"RectTransform": {},
        "CollectedMoneyAnimator": {"template": "icon", "minRadius": 50, "maxRadius": 50, "radiusDuration": 0.5, "moveDuration": 0.5},
        "TestMagneticMoney": {"start": "@", "end": "@/Purse", "count": 1}}}}})");
    demo->Animate();
    // Held as a Ref so that the last check can see the icon destroyed.
    const Ref<Transform> icon = demo->GetTransform().Child(0);
    Advance(0.5);
    // Equal minimum and maximum radii fix the distance, but the direction stays open, so only the
    // length is compared.
    EXPECT_NEAR(Length(icon->Position()), 50, 3);
    Advance(0.5);
    EXPECT_THAT(icon->Position(), IsNear(Vec3(400, 0, 0), 40));
    Advance(0.2);
    EXPECT_FALSE(icon);
}

TEST_F(EffectsTest, AnAnimatorRunsOnlyForTheLastClipThatWasPlayed) {
    const auto effect = SpawnEffect(R"("AnimatorEffect": {"_animator": "@", "_animName": "Wave"},
        "Animator": {"controller": {"layers": [{"states": {"Idle": {}, "Wave": {"clip": {"length": 1}}}}]}})");
    const auto animator = effect->GetComponent<Animator>();
    effect->Trigger();
    const int wave = animator->CurrentState().nameHash;

    AnimatorOptimizer optimizer(animator, effect);
    int ends = 0;
    // The first callback adds 10 and the second 1, so the sum shows which of them ran: 1 means
    // only the second.
    optimizer.Play(wave, 0, 0, true, [&] { ends += 10; });
    Advance(0.5);
    optimizer.Play(wave, 0, 0, true, [&] { ++ends; });
    // At 1.4 s the first play would have ended at 1.0 s, so a leftover end would already have
    // switched the animator off. The second play ends at 1.5 s, between the two checks.
    Advance(0.9);
    EXPECT_TRUE(animator->IsEnabled());
    Advance(0.2);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_EQ(ends, 1);
}

// A frame longer than the two before it ends the clip's length before the animator has advanced that far.
TEST_F(EffectsTest, AnAnimatorIsSwitchedOffOnlyOnceItHasShownTheClipsLastPose) {
    const auto animator = Spawn<Animator>(R"({"components": {"Animator": {"controller": {"layers": [{"states": {
        "Rest": {}, "Grow": {"clip": {"tracks": {"": {"scale": [[0, 0.5], [0.2, 1]]}}}}}}]}}}})");
    AnimatorOptimizer optimizer(animator, animator);
    for (const int framesBefore : {1, 2, 3}) {
        // The round before leaves the scale at 1, which would let this round pass without the clip
        // being shown.
        animator->GetTransform().SetLocalScale(Vec3(0.5f));
        int ends = 0;
        optimizer.Play(NameHash("Grow"), 0, 0, true, [&] { ++ends; });
        Step(framesBefore);
        // One frame of 0.25 s is longer than the whole 0.2 s clip.
        Step(1, 0.25);
        Step(2);
        EXPECT_FALSE(animator->IsEnabled()) << framesBefore;
        EXPECT_EQ(animator->GetTransform().LocalScale(), Vec3(1)) << framesBefore;
        EXPECT_EQ(ends, 1) << framesBefore;
    }
}

}  // namespace
}  // namespace gameplay
