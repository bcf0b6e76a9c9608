/*
 * Checks what a hero's load does to the pack on its back, to the pool, and to the hero's death and
 * replacement. Loads change through the inventory alone, and the tests then read the result from
 * pieces, bone, glow or material. Three kinds of pack are covered through the red, amber and
 * violet heroes. Most checks depend on how much time has passed since the last change, so the
 * steps between calls are part of each test.
 */
#include "engine/render/particle_system.h"
#include "game/hero/hero_respawner.h"
#include "game/hero/player_controller.h"
#include "game/hero/shader_back_pack.h"
#include "game/hero/soft_body_back_pack.h"
#include "game/hero/stack_back_pack.h"
#include "game/resources/resource_reward.h"
#include "gameplay/pool/objects_pool.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LoadTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Fixes the size of a wood bundle, so that the counts below don't hang on the shipped
        // tuning. Stone keeps its own.
        wood->collectAmount = 5;
    }

    void Take(const Ref<SceneObject>& hero, float amount) { Inventory().Spend(HealthOf(hero), wood, "test", amount); }
};

TEST_F(LoadTest, AStackGrowsByBundlesAndClosesItsGaps) {
    const auto hero = PutDummy("red");
    const auto other = Put("hero/blue", {9, 0, 0});
    // Bound by reference to the pack's own list, so the later checks see it grow and shrink.
    const auto& pieces = hero->GetComponentInChildren<StackBackPack>()->Pieces();
    // A full bundle for somebody else: the stack must answer only to its own hero, who with 4 wood
    // is still one short of a bundle.
    Give(other, wood, 5);
    Give(hero, wood, 4);
    EXPECT_THAT(pieces, IsEmpty());

    Give(hero, wood, 12);
    Give(hero, stone, 5);
    Give(hero, stone, 5);
    ASSERT_THAT(pieces, SizeIs(3));
    const Vec3 bottom = pieces[0]->GetTransform().LocalPosition();
    // Index 2 is two places above the bottom, which makes 0.13 for each place in an evenly spaced
    // stack.
    EXPECT_THAT(pieces[2]->GetTransform().LocalPosition(), IsNear(bottom + UP * 0.26f, 1e-5f));

    // The hero holds 16 wood. Taking 8 leaves 8 and all three pieces; taking 2 more leaves 6 and
    // costs one. The stone above must then drop to index 0 and to the very spot where the bottom
    // piece lay.
    Take(hero, 8);
    EXPECT_THAT(pieces, SizeIs(3));
    Take(hero, 2);
    ASSERT_THAT(pieces, SizeIs(2));
    EXPECT_EQ(pieces[0]->Data(), stone);
    EXPECT_EQ(pieces[0]->GetTransform().LocalPosition(), bottom);
}

TEST_F(LoadTest, AFullStackTakesNoMoreAndEmptiesWithTheInventory) {
    const auto hero = PutDummy("red");
    const auto& pieces = hero->GetComponentInChildren<StackBackPack>()->Pieces();
    Inventory().SetAmount(HealthOf(hero), wood, 1'000'000);
    for (int i = 0; i < 100; ++i) Give(hero, wood, 5);
    EXPECT_THAT(pieces, SizeIs(Content::Injected<HeroBackpackData>()->maxResources));
    // More than the million set and the 500 given on top.
    Take(hero, 2'000'000);
    EXPECT_THAT(pieces, IsEmpty());
}

TEST_F(LoadTest, WhatHangsOnAHeroGoesBackToThePoolWithItsDeathOrDestruction) {
    for (const char* army : {"red", "amber"}) {
        for (const bool dies : {true, false}) {
            const auto hero = PutDummy(army);
            Step(2);
            Give(hero, wood, 5);
            Give(hero, wood, 5);
            // Gathered while the pieces still hang on the hero, since afterwards they can't be
            // found through it.
            const auto carried = hero->GetComponentsInChildren<PoolableObject>();
            ASSERT_THAT(carried, SizeIs(2));
            dies ? Kill(hero) : Destroy(hero);
            Step();
            for (const auto& piece : carried) {
                // The piece must outlive its hero: if it were destroyed along with its parent,
                // this reference would be empty and there would be no state to read.
                ASSERT_TRUE(piece) << army;
                EXPECT_EQ(piece->State(), PoolObjectState::AVAILABLE) << army;
            }
            // Clears away the body of a hero that was killed, before the next round puts another
            // in the same place.
            Destroy(hero);
            Step();
        }
    }
}

TEST_F(LoadTest, ASoftBagSwellsGlowsAndSettlesAgainAfterASlowPour) {
    const auto hero = PutDummy("amber");
    const auto bag = hero->GetComponentInChildren<SoftBodyBackPack>();
    const auto glow = bag->GetSceneObject().GetComponentInChildren<ParticleSystem>();
    const Transform& bone = bag->GetSceneObject().GetComponentInChildren<BackPackAnchor>()->GetTransform();
    // Lets the bag come to rest first, as the position read next is the measure for both later
    // checks.
    Advance(2);
    const Vec3 empty = bone.LocalPosition();

    Give(hero, wood, 5);
    Give(hero, wood, 95);
    Advance(2);
    EXPECT_THAT(hero->GetComponentsInChildren<BagCoin>(), SizeIs(1));
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_NEAR(Distance(bone.LocalPosition(), empty), 0.15, 0.01);

    while (Carried(hero, wood) > 0) Take(hero, 0.3f);
    // The 100 wood went in takes of 0.3, about 334 of them and each far below a bundle of 5. The
    // coin, the glow and the swelling must end all the same.
    Advance(2);
    EXPECT_THAT(hero->GetComponentsInChildren<BagCoin>(), IsEmpty());
    EXPECT_FALSE(glow->IsPlaying());
    EXPECT_THAT(bone.LocalPosition(), IsNear(empty, 0.01f));
}

TEST_F(LoadTest, AShaderBagTellsItsMaterialItsLagAndItsLoad) {
    const auto hero = PutDummy("violet");
    const auto material = hero->GetComponentInChildren<ShaderBackPack>()->GetComponent<Renderer>()->SharedMaterial();
    Advance(2);
    Give(hero, wood, 10);
    Give(hero, stone, 10);
    hero->GetTransform().SetPosition({1, 0, 0});
    // Looks soon after the jump, while the bag still lags behind; two seconds later the lag must
    // have died down to nearly nothing.
    Step(2);
    EXPECT_GT(material->GetVector("_Velocity").x, 0.01f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Inflate"), 0.075f);
    EXPECT_EQ(material->GetFloat("_CoinClip"), 1);
    // Column 3 of the matrix holds its translation, so this is the x to which the hero was just
    // moved.
    EXPECT_NEAR(material->GetMatrix("_PinMatrix")[3].x, 1, 0.01);
    Advance(2);
    EXPECT_LT(Length(material->GetVector("_Velocity")), 0.001f);
}

TEST_F(LoadTest, ADeadHeroSpillsItsLoadInBundles) {
    struct Case {
        float carried;
        int pickups, each;
    };
    Content::Define("plain_spill", R"({"type": "HeroResourceSpawnerData"})");
    const auto lying = Content::Injected<ResourcesRewardIngameSet>();
    // With bundles of 5, a load of 4 drops nothing, and 37 drops 7 pickups worth 35, the odd 2
    // being lost. 600 would make 120 bundles, but comes as 50 pickups of 12, which still add up to
    // 600.
    for (const Case& c : {Case{4, 0, 0}, {37, 7, 5}, {600, 50, 12}}) {
        const auto hero =
            Put("hero/blue", {}, R"("HeroResourcesSpawner": {"_heroResourceSpawnerData": "plain_spill"})");
        Step(2);
        Give(hero, wood, c.carried);
        Kill(hero);
        ASSERT_EQ(lying->Count(), c.pickups);
        for (const auto& pickup : lying->List()) EXPECT_EQ(pickup->Amount(), c.each);
        Destroy(hero);
        // The set counts every pickup lying about, so the last case's must go back to the pool
        // before the next count.
        ObjectsPool::Instance()->SetAllAvailable();
        Step();
    }
}

TEST_F(LoadTest, ADeadHeroIsReplacedWhereItStarted) {
    const auto hero = Put("hero/blue", {3, 0, 4});
    Step(2);
    int announced = 0;
    // Adds 1 for a player's hero and 0 for another, so the sum also shows that the event came only
    // once.
    Content::Injected<HeroDestroyedEvent>()->AddEventListener(
        [&](Ref<EntityBehavior> dead) { announced += PlayerController::IsPlayer(dead); });
    hero->GetTransform().SetPosition({20, 0, 0});
    Give(hero, wood, 50);
    Kill(hero);

    // Counted from the kill: at 4.7 s the body still lies there, at 4.9 s it is gone with nobody
    // in its place, and at 5.05 s the new hero stands at the start, not at (20, 0, 0) where the
    // old one fell. Its model begins at scale 0 and has grown to 1 by 6.55 s.
    Advance(4.7);
    EXPECT_TRUE(hero);
    Advance(0.2);
    EXPECT_FALSE(FindComponent<PlayerController>());
    EXPECT_EQ(announced, 1);
    Advance(0.15);
    const Ref<SceneObject> next = FindComponent<PlayerController>()->GetSceneObject();
    const Transform& model = *next->GetTransform().Find("Model");
    EXPECT_EQ(next->GetScene(), level);
    EXPECT_EQ(PositionOf(next), Vec3(3, 0, 4));
    EXPECT_EQ(Carried(next, wood), 0);
    EXPECT_EQ(model.LocalScale(), Vec3(0));
    Advance(1.5);
    EXPECT_EQ(model.LocalScale(), Vec3(1));
}

TEST_F(LoadTest, NobodyRespawnsIntoTheNextMatch) {
    const auto hero = Put("hero/blue");
    Step(2);
    Kill(hero);
    // Falls in the short gap between the body's removal and the replacement, when a respawn is
    // under way. Unloading the level now must end it.
    Advance(4.9);
    Scenes::Unload(level);
    Advance(1);
    EXPECT_THAT(FindComponents<HeroRespawner>(), IsEmpty());
}

}  // namespace
}  // namespace game
