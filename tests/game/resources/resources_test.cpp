/*
 * Plays the life of a tree and its pickups in a small level: strokes cut it and drop wood, a
 * felled tree grows back, and pickups are claimed, fly to a hero and return to the pool. The tests
 * strike through Harvest or place pickups with Drop, let time pass, and then look at the two
 * in-game sets and the heroes' inventory. A pickup leaves its set when it is claimed, which is
 * earlier than when it arrives, and several tests work in the gap between the two. The last test
 * covers a separate node that swaps its looks by damage.
 */
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/in_game_spawner_root_setter.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_respawner.h"
#include "game/resources/resource_reward.h"
#include "game/resources/resource_reward_collector_controller.h"
#include "game/resources/resource_slicer.h"
#include "gameplay/pool/objects_pool.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Truly;

/// A level with a ground and one shipped tree, of 50 hit points.
class ResourcesTest : public EconomyTest {
protected:
    static constexpr Vec3 PLACE{3, 0, 4};

    void SetUp() override {
        EconomyTest::SetUp();
        // The ground's box reaches from -2 to 0, so anything resting on it has a positive height.
        // The tree's health is given here and not taken from its template, since the counts of
        // strokes below hang on the 50 hit points.
        Content::Define("level", R"({"objects": {
            "Spawned": {"components": {"InGameSpawnerRootSetter": {}}},
            "Ground": {"layer": 8, "components": {"BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}}},
            "Tree": {"template": "templates/resources/tree", "position": [3, 0, 4], "components": {
                "Health": {"_healthData": {"type": "HealthData", "startHp": 50}},
                "ResourceController": {"_resourceData": {"type": "ResourceData"}}}}}})");
        level = Scenes::Load("level");
        // The tree can be read from the set only after it has come up, which this step gives it
        // time for.
        Step();
        nodes = Content::Injected<ResourcesControllerIngameSet>();
        pickups = Content::Injected<ResourcesRewardIngameSet>();
        tree = nodes->GetAt(0);
        wood->collectAmount = 5;
    }

    Ref<ResourceReward> Drop(const Vec3& position) {
        const Ref<ResourceReward> pickup = ObjectsPool::Instance()->GetAvailable(wood->rewardTemplate);
        pickup->GetTransform().SetPosition(position + UP * 0.2f);
        // Without a specific amount a pickup is worth the collectAmount of its kind, set to 5
        // above.
        pickup->Init({}, "test", SpawnableReward::NO_SPECIFIC_AMOUNT);
        return pickup;
    }

    // What still stands stays under the tree, so a piece without a parent is one that was cut off.
    int FallingPieces() const {
        return static_cast<int>(std::ranges::count_if(
            FindComponents<MeshSlicer>(), [](const auto& piece) { return !piece->GetTransform().Parent(); }));
    }
    float TreeTop() const {
        return tree->GetSceneObject()
            .GetComponentInChildren<MeshSlicer>()
            ->GetComponent<MeshRenderer>()
            ->GetBounds()
            .Max()
            .y;
    }

    Ref<Scene> level;
    Ref<ResourcesControllerIngameSet> nodes;
    Ref<ResourcesRewardIngameSet> pickups;
    Ref<ResourceController> tree;
};

TEST_F(ResourcesTest, AFelledTreeHasGivenAllItsPickupsAndGrowsBackInItsLevel) {
    // Strokes one to four drop one pickup each. The fifth takes the last of the 50 hit points and
    // brings the total to 15, and the sixth finds nothing left to give.
    for (int stroke = 1; stroke <= 6; ++stroke) {
        tree->Harvest(10, nullptr);
        EXPECT_EQ(pickups->Count(), stroke < 5 ? stroke : 15);
    }
    EXPECT_EQ(nodes->Count(), 0);
    EXPECT_FALSE(tree->GetComponent<Collider>()->IsEnabled());

    // The tree that comes back is a new object: the old reference turns empty and the set holds
    // one node again.
    ASSERT_TRUE(AdvanceUntil([&] { return !tree; }, 60));
    ASSERT_EQ(nodes->Count(), 1);
    EXPECT_EQ(nodes->GetAt(0)->GetTransform().Position(), PLACE);
    EXPECT_EQ(nodes->GetAt(0)->GetSceneObject().GetScene(), level);
    EXPECT_THAT(pickups->List(),
                Each(Truly([](const auto& pickup) { return pickup->GetTransform().Position().y > 0; })));
}

TEST_F(ResourcesTest, SuddenDeathLeavesOneLargePickupAndNoTreeForGood) {
    const Ref<Health> hero = SpawnHero(Who::BOT, PLACE);
    const auto time = Content::Injected<TimeEvent>();
    // Only the tick that carries the change clears the trees. The second must not drop another
    // pickup.
    time->Trigger(TimeManager::State::OVER_TIME, true, 10);
    time->Trigger(TimeManager::State::OVER_TIME, false, 9);
    EXPECT_EQ(pickups->Count(), 1);
    EXPECT_FALSE(tree->GetSceneObject().IsActiveSelf());

    Advance(30);
    // The large pickup is worth 10, where an ordinary one brings 5.
    EXPECT_EQ(inventory->GetAmount(hero, wood), 10);
    EXPECT_EQ(nodes->Count(), 0);
}

TEST_F(ResourcesTest, APickupIsClaimedAfterItsDelayByOneHeroInRange) {
    // The second hero stands right on the near pickup and the first 1 away. Both are in range, yet
    // one gets all 5 and the other nothing: a pickup is not shared. The far one, 19 from the
    // nearest hero, stays.
    const Ref<Health> first = SpawnHero(Who::BOT, {21, 0, 0});
    const Ref<Health> second = SpawnHero(Who::BOT, {20, 0, 0});
    const Ref<ResourceReward> near = Drop({20, 0, 0});
    const Ref<ResourceReward> far = Drop({40, 0, 0});

    Advance(wood->collectDelay - 0.05);
    EXPECT_EQ(pickups->Count(), 2);
    Advance(2);
    EXPECT_THAT(pickups->List(), ElementsAre(far));
    EXPECT_EQ(inventory->GetAmount(first, wood), 5);
    EXPECT_EQ(inventory->GetAmount(second, wood), 0);
    EXPECT_EQ(near->State(), PoolObjectState::AVAILABLE);
}

TEST_F(ResourcesTest, PickupsClaimedTogetherArriveOneAfterAnotherEvenAtAFallenHero) {
    Content::Injected<ResourceRewardCollectorData>()->collectDelay = 0.2f;
    const Ref<Health> hero = SpawnHero(Who::BOT);
    std::vector<double> arrivals;
    Content::Injected<CollectEvent>()->AddEventListener(
        *hero, [&](Ref<ResourceRewardData>, int) { arrivals.push_back(Time::Now()); });
    for (const float x : {1.0f, 2.0f, 3.0f}) Drop({x, 0, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return pickups->Count() == 0; }));

    // The set is empty because all three were claimed, while their flights are still on the way.
    // They have to arrive at the fallen hero too, but a pickup dropped after his death finds no
    // taker.
    hero->DecrementHp(1000, nullptr, {});
    Drop({});
    Advance(2);

    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.2, 0.04);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.2, 0.04);
    EXPECT_EQ(pickups->Count(), 1);
}

TEST_F(ResourcesTest, AFlightSurvivesTheLossOfItsHeroOrOfThePool) {
    const Ref<Health> hero = SpawnHero(Who::BOT);
    Drop({2, 0, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return pickups->Count() == 0; }));
    // The flight is cut short between claim and arrival, so its wood reaches nobody.
    ObjectsPool::Instance()->Clean();
    Advance(1);
    EXPECT_EQ(inventory->GetAmount(hero, wood), 0);

    const Ref<ResourceReward> pickup = Drop({2, 0, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return pickups->Count() == 0; }));
    // This time the hero vanishes under the flight, and the pickup has to find its way back to the
    // pool without him.
    Destroy(hero->GetSceneObject());
    Step(2);
    EXPECT_EQ(pickup->State(), PoolObjectState::AVAILABLE);
}

TEST_F(ResourcesTest, EachStrokeCutsTheTreeToItsHitPointsAndThePiecesFadeAway) {
    for (int stroke = 0; stroke < 4; ++stroke) {
        tree->Harvest(10, nullptr);
        EXPECT_GE(FallingPieces(), 2);
        Advance(3);
        // The height follows the hit points left. The tolerance leaves room for a cut that is not
        // exactly at that height.
        EXPECT_NEAR(TreeTop(), tree->GetComponent<ResourceSlicer>()->CurrentHeight(), 0.4);
        EXPECT_EQ(FallingPieces(), 0);
    }
}

TEST_F(ResourcesTest, AStumpBearsAnyNumberOfCutsAndItsPiecesGoWithTheLevel) {
    const Ref<Health> health = tree->GetComponent<Health>();
    // Leaves 1 of the 50 hit points. A frame passes after every third stroke only, so several cuts
    // fall into the same frame.
    for (int stroke = 0; stroke < 49; ++stroke) {
        tree->Harvest(1, nullptr);
        if (stroke % 3 == 0) Step();
    }
    health->Heal(40);  // so much that the stump itself is too low to stay
    tree->Harvest(20, nullptr);
    tree->Harvest(30, nullptr);
    EXPECT_GT(FallingPieces(), 0);

    Scenes::Unload(level);
    Step(2);
    EXPECT_THAT(FindComponents<MeshSlicer>(Inactive::INCLUDE), IsEmpty());
    // Time runs on after the level is gone, so that whatever was still due for its pieces comes
    // due without them.
    Advance(3);
}

TEST_F(ResourcesTest, TheSwapperShowsANodeMoreWornAsItIsStruck) {
    const auto health = Spawn<Health>(R"({"components": {"Entity": {}, "Health": {"_healthData": {}},
        "RessourceAssetSwapper": {"_assetsParent": "@", "_assetStates": ["@Whole", "@Cracked", "@Rubble"]}},
        "children": {"Whole": {}, "Cracked": {"active": false}, "Rubble": {"active": false}}})");
    Step();
    // The damage adds up: 40, then 50, then 100 in all, with one look for each stage.
    for (const auto& [damage, shown] : {std::pair{40, "Whole"}, {10, "Cracked"}, {50, "Rubble"}}) {
        health->DecrementHp(damage, nullptr, {});
        EXPECT_TRUE(health->GetTransform().Find(shown)->GetSceneObject().IsActiveSelf()) << shown;
    }
}

}  // namespace
}  // namespace game
