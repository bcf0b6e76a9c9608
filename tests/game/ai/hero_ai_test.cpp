/*
 * Plays a computer-run hero on a small field and checks which state it ends up in and what it has
 * changed. The fixture places one bot with a standing tower and two unbuilt sites. Each test then
 * lets time pass and watches the bot decide, or forces one state and sees how it ends. Tuning
 * values are changed in place on the bot's own data, so a change must come before the decision it
 * is meant to steer.
 */
#include "game/ai/hero_ai_states.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/profile/player_profile.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

/// The red bot at the origin, with its tower and its two sites to the south.
class HeroAITest : public HeroTest {
protected:
    // The threshold of 1000 soldiers keeps the bot from setting out to attack by itself, and tests
    // that want an attack lower it. A bot that is hit strikes back all the same.
    void SetUp() override {
        HeroTest::SetUp();
        tower = PutBuilding("tower", "red", {0, 0, -25}, true);
        barracks = PutBuilding("barracks", "red", {-10, 0, -10}, false);
        market = PutBuilding("market", "red", {10, 0, -10}, false);
        bot = Put("hero/red");
        ai = bot->GetComponent<HeroAI>();
        Step(2);
        ai->BuildingsNeededToAttack = 1;
        Personality().randomUnitsNeededToAttack = {1000, 1000};
    }

    HeroAIData& Personality() { return *ai->GetHeroAIData(); }

    // The arguments are passed by value with the types of their literals, so callers write `1.0f`
    // where the state takes a float.
    template <class State, class... Args>
    void Force(Args... args) {
        ai->GetStateMachine().SetStateForce(std::make_shared<State>(args...));
    }
    template <class State>
    bool IsIn() {
        return ai->GetStateMachine().IsIn<State>();
    }
    template <class State>
    bool Reaches(double seconds = 20) {
        return AdvanceUntil([&] { return IsIn<State>(); }, seconds);
    }

    // Feeds the site straight from nowhere: no hero carries or pays for anything. Asking for the
    // remaining amount per kind makes it work on a half-fed site too.
    void Raise(const Ref<BuildingController>& site) {
        for (const auto& kind : site->RecipeResources()) site->Consume(kind, site->RemainingAmount(kind));
    }

    Ref<BuildingController> tower, barracks, market;
    Ref<SceneObject> bot;
    Ref<HeroAI> ai;
};

TEST_F(HeroAITest, ABotHarvestsRaisesItsBarracksBuysSoldiersAndAttacks) {
    for (float x = -12; x <= 12; x += 6) {
        Put("resources/tree", {x, 0, 6});
        Put("resources/rock", {x, 0, 12});
    }
    const auto enemy = PutBuilding("market", "blue", {0, 0, 30}, true);
    Personality().randomUnitsNeededToAttack = {3, 3};
    // The order of its deeds is what counts here, not how long it hesitates against a new player.
    for (RangeFloatValue& wait : ai->GetHeroAIXpData()->randomWaitStateTimes) wait = {3, 4.5f};

    // Each stage has its own time limit and needs the one before it, so the first two stop the
    // test when they fail: no barracks, no soldiers, and no soldiers, no attack.
    ASSERT_TRUE(AdvanceUntil([&] { return barracks->Completed(); }, 30));
    EXPECT_FALSE(market->Completed()) << "the cheapest comes first";
    ASSERT_TRUE(AdvanceUntil([&] { return ai->UnitsCount() >= 3; }, 90));
    EXPECT_TRUE(AdvanceUntil([&] { return !enemy->Completed(); }, 60));
}

TEST_F(HeroAITest, ABotFindsItsWayPastWhatIsSolid) {
    struct Course {
        const char* name;
        std::vector<Bounds> solids;
        Vec3 goal;
    };
    // Each solid is a centre and a full size. The block five deep around z = 6 ends at 8.5, so its
    // goal at 9.5 lies just one unit behind it.
    const Course courses[] = {
        {"a wall head-on", {{{0, 0, 5}, {8, 0, 1.5f}}}, {0, 0, 12}},
        {"a goal just behind a block", {{{0, 0, 6}, {5, 0, 5}}}, {0.5f, 0, 9.5f}},
        {"a corner on the near side", {{{0, 0, 5}, {8, 0, 1}}, {{4.5f, 0, 2}, {1, 0, 7}}}, {2, 0, 12}},
        {"a goal against a long wall", {{{0, 0, 2}, {100, 0, 2}}}, {14, 0, 0.5f}},
        {"a slalom",
         {{{0.7f, 0, 3}, {1.2f, 0, 1.2f}}, {{-0.9f, 0, 6}, {1.2f, 0, 1.2f}}, {{0, 0, 9}, {2, 0, 2}}},
         {0, 0, 14}},
    };
    for (const Course& course : courses) {
        bot->GetTransform().SetPosition({});
        std::vector<Ref<SceneObject>> placed;
        for (const Bounds& solid : course.solids) placed.push_back(PutBlock(solid.center, solid.size.x, solid.size.z));
        // The target goes in last, after the solids, because `placed.back()` is what the bot is
        // sent to.
        placed.push_back(
            Spawn(R"({"components": {"Entity": {}, "Health": {"_healthData": {}}}})", {{}, course.goal, {}}));
        // Parks the bot at the origin for half a second, so that it doesn't carry on with the
        // previous course while the new blocks come into play.
        Force<WaitState>(nullptr, 100.0f);
        Advance(0.5);

        Force<GoToAttackAIState>(HealthOf(placed.back()), 1.0f);
        EXPECT_TRUE(AdvanceUntil([&] { return Distance(PositionOf(bot), course.goal) <= 1.1f; }, 6))
            << course.name << ": " << testing::PrintToString(PositionOf(bot));
        // Without this the next course would still hold the blocks and the target of this one.
        for (const auto& object : placed) Destroy(object);
    }
}

TEST_F(HeroAITest, TheTwoAttackChancesChooseBetweenBuildingsAndHeroes) {
    const auto building = PutBuilding("market", "blue", {0, 0, 40}, true);
    const auto hero = PutDummy("amber", {40, 0, 0});
    Step(2);
    EXPECT_FALSE(ai->GetAttackState()) << "too few soldiers";

    Personality().randomUnitsNeededToAttack = {0, 0};
    // Gives null both when there is no attack and when the state is of another type.
    const auto targetWith = [&](float armyProba, float buildingProba) {
        Personality().attackArmyProba = armyProba;
        Personality().attackBuildingProba = buildingProba;
        const auto attack = std::dynamic_pointer_cast<GoToAttackAIState>(ai->GetAttackState());
        return attack ? attack->Target() : nullptr;
    };
    // `attackArmyProba` alone leads to the building and `attackBuildingProba` alone to the hero.
    // With both at zero there is no attack, even though no soldiers are needed.
    EXPECT_EQ(targetWith(100, 0), building->GetHealth());
    EXPECT_EQ(targetWith(0, 100), HealthOf(hero));
    EXPECT_FALSE(targetWith(0, 0));
}

TEST_F(HeroAITest, ABotAttacksNothingOfAnArmyThatIsOut) {
    const auto out = PutBuilding("market", "blue", {0, 0, 40}, true);
    const auto standing = PutBuilding("market", "amber", {40, 0, 0}, true);
    Step(2);
    Personality().randomUnitsNeededToAttack = {0, 0};
    Personality().attackArmyProba = 100;
    Content::Injected<ArmyRuntimeSet>()->PutOut(out->GetArmyData(), OutCause::TOWER_FELLED);
    // Still standing here, where no match topples it.
    ASSERT_TRUE(out->Completed());
    // The pick may be random, so one good answer proves little. Both markets are 40 from where the
    // bot was put, so distance doesn't favour either.
    for (int pick = 0; pick < 50; ++pick) {
        const auto attack = std::dynamic_pointer_cast<GoToAttackAIState>(ai->GetAttackState());
        ASSERT_TRUE(attack);
        EXPECT_EQ(attack->Target(), standing->GetHealth());
    }
}

TEST_F(HeroAITest, ABotTurnsOnWhoeverHitsItOrItsBuildings) {
    const auto behind = HealthOf(PutDummy("amber", {0, 0, -1.5f}));
    Step(2);
    HealthOf(bot)->DecrementHp(1, behind, {});
    EXPECT_TRUE(AdvanceUntil([&] { return HpLost(behind) > 0; }, 2));
    behind->DecrementHp(10'000, nullptr, {});
    EXPECT_TRUE(Reaches<WaitState>(1));

    const auto raider = PutDummy("violet", {30, 0, 30});
    // A building reports an attack only once per interval, so the tower's hit has to come after a
    // full one to be news to the bot.
    Advance(BuildingController::BUILDING_ATTACK_INTERVAL);
    tower->GetHealth()->DecrementHp(1, HealthOf(raider), {});
    EXPECT_TRUE(AdvanceUntil([&] { return HpLost(HealthOf(raider)) > 0; }));
}

TEST_F(HeroAITest, ABadlyHurtBotRunsHomeEvenToARuin) {
    tower->ForceDestroyBuilding();
    const auto attacker = HealthOf(PutDummy("amber", {0, 0, 5}));
    Personality().randomHpCoefRetreat = {0.5f, 0.5f};
    // Leaves one hit point above half: of 100, a loss of 49 leaves 51 and the bot still fights.
    // The next point brings it to exactly half, which already counts as badly hurt. Both checks
    // run without a frame between, so the hit itself changes the state.
    HealthOf(bot)->DecrementHp(HealthOf(bot)->StartHp() / 2 - 1, attacker, {});
    EXPECT_TRUE(IsIn<GoToAttackAIState>());
    HealthOf(bot)->DecrementHp(1, attacker, {});
    EXPECT_TRUE(IsIn<GoToOwnTowerState>());

    ASSERT_TRUE(Reaches<WaitState>());
    EXPECT_LT(Distance(PositionOf(bot), tower->GetTransform().Position()), 8);
}

TEST_F(HeroAITest, ARespawnedBotKnowsItsBarracksButOnlyWhileItStands) {
    Raise(barracks);
    Kill(bot);
    Advance(5.5);
    // The old bot is gone with its components, so both references must be fetched anew before
    // anything else uses them.
    ai = FindComponent<HeroAI>();
    bot = ai->GetSceneObject();
    EXPECT_FALSE(ai->GetBuyableUnitsBarrack()) << "it cannot pay";
    Give(bot, wood, 50);
    const auto shop = ai->GetBuyableUnitsBarrack();
    ASSERT_TRUE(shop);

    Force<BuyUnitsAIState>(shop);
    barracks->ForceDestroyBuilding();
    EXPECT_FALSE(ai->GetBuyableUnitsBarrack());
    Step(2);
    EXPECT_FALSE(IsIn<BuyUnitsAIState>());
}

TEST_F(HeroAITest, ABotDoesNotWaitAtASiteThatNeedsWhatItLacks) {
    Give(bot, wood, 100);
    Force<BuildAIState>(market);
    ASSERT_TRUE(Reaches<WaitState>());
    // The wood was delivered, so the bot did reach the site and left it for want of the rest.
    EXPECT_EQ(market->RemainingAmount(wood), 0);
    EXPECT_EQ(ai->BuildingsCreated, 0);
}

TEST_F(HeroAITest, ABotSentToMarketSellsEverything) {
    Raise(market);
    Give(bot, stone, 10);
    Force<GoToMarketAIState>();
    EXPECT_TRUE(AdvanceUntil([&] { return !IsIn<GoToMarketAIState>(); }));
    EXPECT_EQ(Carried(bot, stone), 0);
}

TEST_F(HeroAITest, BotsHesitateLessAgainstAnExperiencedPlayer) {
    const HeroAIXpData& pace = *ai->GetHeroAIXpData();
    // Compares addresses, not values, so two entries with equal times can't be mistaken for each
    // other. This needs the getter to return a reference into the table.
    EXPECT_EQ(&pace.GetRandomWaitStateTime(), &pace.randomWaitStateTimes.front());
    Content::Injected<PlayerProfile>()->CurrentProfile().xp = std::numeric_limits<int>::max();
    EXPECT_EQ(&pace.GetRandomWaitStateTime(), &pace.randomWaitStateTimes.back());
}

}  // namespace
}  // namespace game
