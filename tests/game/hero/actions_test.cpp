/*
 * Puts heroes on a field and checks what they do of their own accord: fight, harvest, build and
 * spend, with the knock-backs, animation layers and haptics that go along. Most tests place the
 * objects, let time pass in measured portions and read lost hit points, carried amounts or a
 * controller's state. Time is the main lever, since a blow lands partway through a swing and
 * resources fly in pieces, so the portions are chosen to look before and after such a moment.
 * Tests that try several cases destroy their objects and step once before the next case.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/system/haptics.h"
#include "game/hero/builder_controller.h"
#include "game/hero/character_animator.h"
#include "game/hero/character_entity.h"
#include "game/hero/fighter_controller.h"
#include "game/hero/harverster_controller.h"
#include "game/hero/resources_spender.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

class ActionsTest : public HeroTest {
protected:
    /// The player's hero, with the default reach, cone and timing for fights.
    Ref<SceneObject> PutFighter() {
        // A definition with nothing but its type leaves every field at its default, so changes to
        // the shipped fighter tuning do not move these tests.
        Content::Define("plain_fighter", R"({"type": "FighterData"})");
        return Put("hero/blue", {}, R"("FighterController": {"_fighterData": "plain_fighter"})");
    }

    static float LayerWeight(const Ref<SceneObject>& hero, int layer) {
        // The animator sits on a child, the hero's model, and not on the hero's root.
        return hero->GetComponentInChildren<Animator>()->LayerWeight(layer);
    }
};

TEST_F(ActionsTest, ASwingHitsOnlyOpponentsInReachAndInTheCone) {
    struct Case {
        float distance, degrees;
        int damage;
    };
    // The cases bracket both limits: the reach lies between 1.4 and 1.5, and the cone's edge
    // between 15 and 20 degrees off straight ahead, tried once to each side.
    for (const Case& c : {Case{1.4f, 0, 20}, {1.5f, 0, 0}, {1.3f, 15, 20}, {1.3f, -20, 0}}) {
        const auto hero = PutFighter();
        // Turns the forward direction about the vertical by the angle and then scales it, so the
        // dummy stands at that bearing and distance from a hero at the origin.
        const auto foe = PutDummy("red", AngleAxis(c.degrees, UP) * FORWARD * c.distance);
        // The blow lands between 0.7 and 0.9 seconds, so one check falls on either side of it.
        Advance(0.7);
        EXPECT_EQ(HpLost(HealthOf(foe)), 0) << "the blow has not landed yet";
        Advance(0.2);
        EXPECT_EQ(HpLost(HealthOf(foe)), c.damage) << c.distance << " at " << c.degrees;
        Destroy(hero);
        Destroy(foe);
        Step();
    }
}

TEST_F(ActionsTest, ASwingHitsWhatIsThereWhenItLandsAndOnlyOnce) {
    PutFighter();
    const auto leaving = PutDummy("red", {0, 0, 1.2f});
    const auto arriving = PutDummy("amber", {9, 0, 9});
    // The rival market stands on the far side from the dummies and still takes its 50 in the same
    // swing, so buildings are not picked by direction as heroes are.
    const auto behind = PutBuilding("market", "red", {0, 0, -3}, true);
    const auto own = PutBuilding("barracks", "blue", {3, 0, 0}, true);
    // The swing is under way by now but has not landed; exchanging the dummies here shows that
    // targets are chosen at the moment of the blow.
    Advance(0.4);
    leaving->GetTransform().SetPosition({-9, 0, 9});
    arriving->GetTransform().SetPosition({0, 0, 1.2f});
    // Reaches one second in all, enough for exactly one blow, so 20 and 50 are single hits.
    Advance(0.6);

    EXPECT_EQ(HpLost(HealthOf(leaving)), 0);
    EXPECT_EQ(HpLost(HealthOf(arriving)), 20);
    EXPECT_EQ(HpLost(behind->GetHealth()), 50);
    EXPECT_EQ(HpLost(own->GetHealth()), 0);
}

TEST_F(ActionsTest, ASwingIntoACrowdLargerThanAnyMatchRaisesHitsThemAll) {
    PutFighter();
    std::vector<Ref<SceneObject>> crowd;
    // Held in place, or they would push each other out of reach.
    for (int i = 0; i < 520; ++i) {
        // The overrides keep the crowd from acting, fighting back or being moved, so the hero's
        // one swing is the sole cause of damage.
        crowd.push_back(
            Put("hero/red", {0.001f * static_cast<float>(i % 20), 0, 1.2f},
                R"("HeroAI": null, "FighterController": {"enabled": false}, "Rigidbody": {"isKinematic": true})"));
    }
    Advance(0.9);
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& foe) { return HpLost(HealthOf(foe)) == 20; }), 520);
}

TEST_F(ActionsTest, ABlowKnocksAHeroBackButNotIntoAWall) {
    const auto hero = PutDummy("red");
    // The attacker stands behind the hero on the z axis, so its blows push the hero towards +z,
    // where the wall is.
    const auto attacker = HealthOf(PutDummy("amber", {0, 0, -5}));
    PutBlock({0, 0, 2.4f}, 10, 0.2f);
    Step(2);
    // Damage without a dealer has no direction to push in, so the hero must stay exactly at the
    // origin.
    HealthOf(hero)->DecrementHp(20, nullptr, {});
    Advance(0.5);
    EXPECT_EQ(PositionOf(hero), Vec3()) << "nobody dealt it";

    for (int blow = 0; blow < 8; ++blow) {
        HealthOf(hero)->DecrementHp(25, attacker, {});
        // The position is checked on every frame, because a hero pushed into the wall and back out
        // again would look right at the end of the blow.
        for (int frame = 0; frame < 15; ++frame) {
            Step();
            ASSERT_LT(PositionOf(hero).z, 1.81f);
        }
    }
    // The blows together must also carry the hero all the way: it ends up against the wall and not
    // somewhere short of it.
    EXPECT_THAT(PositionOf(hero), IsNear(Vec3(0, 0, 1.8f), 0.05f));
}

TEST_F(ActionsTest, AFlinchPassesButDeathStays) {
    const auto hero = PutDummy("red");
    Step(2);
    HealthOf(hero)->DecrementHp(1, nullptr, {});
    // No step has run since the damage, so the layer has to come up at once and not on the next
    // frame.
    EXPECT_EQ(LayerWeight(hero, CharacterAnimator::OVERRIDE_ALWAYS), 1);
    Advance(1);
    EXPECT_EQ(LayerWeight(hero, CharacterAnimator::OVERRIDE_ALWAYS), 0);

    HealthOf(hero)->DecrementHp(1, nullptr, {});
    // Death arrives while a flinch is still playing. The flinch's end must not lower the layer
    // that the death pose now needs.
    Kill(hero);
    Advance(2);
    EXPECT_EQ(LayerWeight(hero, CharacterAnimator::OVERRIDE_ALWAYS), 1);
}

TEST_F(ActionsTest, AHeroFellsTheClosestNodeStrokeByStrokeAndFeelsEach) {
    std::vector<HapticPattern> felt;
    // The listener refers to a local list and the event outlives the test, which is why the
    // listeners are removed at the end.
    Haptics::Played().AddListener([&](HapticPattern pattern) { felt.push_back(pattern); });
    const auto hero = Put("hero/blue");
    // The rock is only 0.2 farther than the tree, so choosing the tree shows that distance
    // decides.
    const auto far = HealthOf(Put("resources/rock", {-2.2f, 0, 0}));
    const auto near = HealthOf(Put("resources/tree", {2, 0, 0}));
    const auto harvester = hero->GetComponent<HarversterController>();
    // Waiting times and expected damage come from the hero's own data, so the test holds when the
    // tuning changes.
    const HarvestData& data = *harvester->GetHarvestData();

    Advance(data.harverstInterval * 0.3);
    EXPECT_EQ(harvester->State(), HarversterController::STATE::HARVESING);
    EXPECT_EQ(HpLost(near), 0);
    // Makes 1.9 intervals in all, by which time two strokes have landed and a third has not.
    Advance(data.harverstInterval * 1.6);
    EXPECT_EQ(HpLost(near), 2 * data.harvestAmount);
    EXPECT_EQ(HpLost(far), 0);
    // One pulse for each stroke, and none for merely starting.
    EXPECT_EQ(felt, std::vector(2, HapticPattern::MEDIUM_IMPACT));

    // Once the tree is down the hero turns to the rock without being told.
    ASSERT_TRUE(AdvanceUntil([&] { return HpLost(far) > 0; }));
    // The rock vanishes in the middle of the work. The harvester must go idle and give up its
    // priority lock, which would otherwise keep other actions waiting.
    Destroy(Ref(far->GetSceneObject()));
    Step(2);
    EXPECT_EQ(harvester->State(), HarversterController::STATE::IDLE);
    EXPECT_FALSE(harvester->GetPriorityLocker().HasLock());
    Haptics::Played().RemoveAllListeners();
}

TEST_F(ActionsTest, AHeroThatTouchesANodeOnScreenHarvestsIt) {
    // Seen from the hero's camera a node's top lies over the ground beyond it, so a hero standing there touches it on
    // screen; from the side he touches its widest part.
    const auto probe = Put("hero/player", {0, 0, -50});
    // The probe hero is spawned only to read the camera's direction and the hero's radius, and is
    // removed before any node is measured.
    const Vec3 view = probe->GetComponentInChildren<VirtualCamera>()->GetTransform().Forward();
    const float heroRadius = probe->GetComponent<CharacterEntity>()->Radius();
    // The view direction flattened to the ground: where a node's top appears to lie when seen from
    // the camera.
    const Vec3 beyond = Normalized(Vec3(view.x, 0, view.z));
    Destroy(probe);
    Step();

    for (const char* kind : {"tree", "rock", "big_tree", "big_rock", "tree_frost", "rock_frost", "big_tree_frost",
                             "big_rock_frost", "tree_dunes", "rock_dunes", "big_tree_dunes", "big_rock_dunes"}) {
        const auto node = Put(fmt::format("resources/{}", kind));
        float widest = 0, seenBeyond = 0;
        for (const Ref<MeshRenderer>& renderer : node->GetComponentsInChildren<MeshRenderer>()) {
            // A renderer may have no mesh, and then it has no points to measure.
            if (!renderer->GetMesh()) continue;
            for (const Vec3& local : renderer->GetMesh()->Points()) {
                const Vec3 point = renderer->GetTransform().TransformPoint(local);
                widest = std::max(widest, Length(Vec3(point.x, 0, point.z)));
                // Slides the point along the view until it meets the ground, then measures how far
                // that lies beyond the node. With a view of (0, -0.8, 0.6), a point 2 high is
                // moved by 2 / 0.8 = 2.5 views, which is 1.5 along z.
                seenBeyond = std::max(seenBeyond, Dot(point + view * (point.y / -view.y), beyond));
            }
        }
        // The hero's radius is added so that its edge, not its centre, touches the outline. From
        // both places the node must already count as the hero's current resource.
        for (const Vec3& stand : {beyond * (seenBeyond + heroRadius), RIGHT * (widest + heroRadius)}) {
            const auto hero = Put("hero/blue", stand);
            Step(2);
            EXPECT_EQ(hero->GetComponent<HarversterController>()->CurrentResource().Get(),
                      node->GetComponent<ResourceController>().Get())
                << kind << " from " << Length(stand);
            Destroy(hero);
        }
        Destroy(node);
        Step();
    }
}

TEST_F(ActionsTest, AFightOutranksHarvesting) {
    const auto hero = PutFighter();
    const auto tree = Put("resources/tree", {2, 0, 0});
    // Gives the hero time to turn to the tree, so the fight has to take over from harvesting.
    Advance(0.2);
    PutDummy("red", {0, 0, 1.2f});
    Advance(0.2);
    EXPECT_TRUE(hero->GetComponent<FighterController>()->IsSwinging());

    const auto harvester = hero->GetComponent<HarversterController>();
    Destroy(tree);
    // The harvester still notices the new rock while the fight goes on, but stays idle: finding a
    // node and working on it are separate steps.
    Put("resources/rock", {-2, 0, 0});
    Step(3);
    EXPECT_TRUE(harvester->CurrentResource());
    EXPECT_EQ(harvester->State(), HarversterController::STATE::IDLE);
}

TEST_F(ActionsTest, AHeroRaisesItsOwnSiteAndEveryFlownPieceComesBack) {
    const auto hero = Put("hero/blue");
    const auto site = PutBuilding("market", "blue", {0, 0, 3}, false);
    int launched = 0;
    Content::Injected<ResourcesSpenderUpdateEvent>()->AddEventListener(*HealthOf(hero),
                                                                       [&](Ref<ResourceReward>) { ++launched; });
    // The spawned objects get their first frames before the site is asked how much it needs.
    Step(2);
    // One unit more than the site takes, so that exactly 1 must be left over.
    Inventory().SetAmount(HealthOf(hero), wood, site->TotalAmount(wood) + 1);

    Advance(0.4);
    EXPECT_EQ(LayerWeight(hero, CharacterAnimator::OVERRIDE_TOP), 1);
    EXPECT_GT(hero->GetComponentInChildren<Animator>()->CurrentState(1).normalizedTime, 0.3f)
        << "with one kind of two, the hammer still swings";
    Advance(3);
    EXPECT_NEAR(Carried(hero, wood), 1, 0.001);
    EXPECT_EQ(site->RemainingAmount(wood), 0);
    // The wood is all in, but the site also needs stone.
    EXPECT_FALSE(site->Completed());
    EXPECT_GT(launched, 10);
    // All flown pieces are back in the pool; one may remain in use while the hero still carries a
    // unit of wood.
    EXPECT_THAT(ObjectsPool::Instance()->GetAllInUse(wood->backpackTemplate), testing::SizeIs(testing::Le(1)));

    Give(hero, stone, 0.05f);  // less than a frame's share
    Advance(0.5);
    // The site's intake is compared with the gift itself, so a frame that delivers its full share
    // regardless would be caught.
    EXPECT_NEAR(site->TotalAmount(stone) - site->RemainingAmount(stone), 0.05f, 1e-4f) << "no more than it was given";

    Give(hero, stone, site->RemainingAmount(stone));
    ASSERT_TRUE(AdvanceUntil([&] { return site->Completed(); }));
    Step(2);
    // With the site complete, the hammering layer has to be let go.
    EXPECT_EQ(LayerWeight(hero, CharacterAnimator::OVERRIDE_TOP), 0);
}

TEST_F(ActionsTest, AHeroFeedsNoSiteThatItShouldNot) {
    // The rival's site is in reach from the start, while the hero's own is 20 units to the side
    // and reached on foot.
    const auto foreign = PutBuilding("barracks", "red", {0, 0, 3}, false);
    const auto own = PutBuilding("barracks", "blue", {20, 0, 3}, false);
    const auto hero = Put("hero/blue");
    const auto builder = hero->GetComponent<BuilderController>();
    Give(hero, wood, 50);
    Advance(1);
    // The builder does find the rival's site, so the untouched 50 wood is a refusal and not a
    // failure to notice.
    EXPECT_EQ(builder->State(), ConsumerState::FOUND_CONSUMER);
    EXPECT_EQ(Carried(hero, wood), 50) << "another army's";

    Steer(RIGHT);
    // By x 21 the hero has walked past its own site at x 20. Nothing may be spent while it is
    // moving.
    ASSERT_TRUE(AdvanceUntil([&] { return PositionOf(hero).x > 21; }));
    EXPECT_EQ(Carried(hero, wood), 50) << "in passing";

    LetGo();
    // The hero now stands still by its own site, but is assigned to the other one and must not
    // feed this one instead.
    builder->SetSpecificBuildingToBuild(foreign);
    Advance(1);
    EXPECT_EQ(Carried(hero, wood), 50) << "not the one that it was sent to";

    builder->SetSpecificBuildingToBuild(own);
    Step();
    // Feeding has begun within one step. The amount is noted just before the kill, so any later
    // spending would show.
    const float left = Carried(hero, wood);
    EXPECT_LT(left, 50);
    Kill(hero);
    Advance(1);
    EXPECT_EQ(Carried(hero, wood), left) << "dead";
}

TEST_F(ActionsTest, ASpendCompletesAfterTheHeroButNotAfterTheLevel) {
    int completed = 0;
    const auto spendAndGo = [&] {
        const auto hero = PutDummy("red");
        Inventory().SetAmount(HealthOf(hero), wood, 5);
        // The wood leaves the account at once while the pieces that stand for it are still flying;
        // the callback is due after they land.
        hero->GetComponent<ResourcesSpender>()->SpendResources(wood, "test", 5, {}, [&] { ++completed; });
        EXPECT_EQ(Carried(hero, wood), 0);
        EXPECT_THAT(ObjectsPool::Instance()->GetAllInUse(wood->backpackTemplate), testing::SizeIs(2));
        Destroy(hero);
    };
    spendAndGo();
    // The hero is gone but the level is not, so the pieces finish their flight and the callback
    // runs.
    Advance(1);
    EXPECT_EQ(completed, 1);

    spendAndGo();
    // Unloading the level in mid-flight must drop the second callback, so the count stays at 1.
    Scenes::Unload(level);
    Advance(1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace game
