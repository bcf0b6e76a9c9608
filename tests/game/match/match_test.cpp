/*
 * Drives a match from its first state changes to its recorded result. The early tests work on the
 * bare state, events and listener, without a shipped level. The later ones start a shipped match,
 * fell or hit towers, and run out the clock through the cheats. A listener on EndGameEvent
 * collects results, and ExpectResult waits for the end before comparing them with the game flow
 * parameter, the state and the profile.
 */
#include "engine/types/expose.h"
#include "game/buildings/tower_defense.h"
#include "game/level/level_manager.h"
#include "game/match/animation_event_listener.h"
#include "game/match/cheats_manager.h"
#include "game/match/fake_match_maker.h"
#include "game/match/game_data.h"
#include "game/match/in_game_manager.h"
#include "game/match/time_manager.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_data.h"
#include "game/units/unit_controller.h"
#include "game/units/unit_data.h"
#include "tests/game/match/shipped_match_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum InGameState::StateEnum;
using enum InGameManager::EndGameState;

using MatchStateTest = EconomyTest;

TEST_F(MatchStateTest, ANestedChangeIsHeardFirstAndARepeatNotAtAll) {
    const auto state = Content::Injected<InGameState>();
    std::vector<InGameState::StateEnum> heard;
    // Must be registered first: its nested SetState tells both listeners of PLAYING before the
    // outer call reaches the second one with INTRO, hence the reversed order in heard.
    state->AddEventListener([&](InGameState::StateEnum now) {
        if (now == INTRO) state->SetState(PLAYING);
    });
    state->AddEventListener([&](InGameState::StateEnum now) { heard.push_back(now); });
    state->SetState(INTRO);
    // The nested call has already left the state at PLAYING, so this adds nothing to heard.
    state->SetState(PLAYING);
    EXPECT_THAT(heard, ElementsAre(PLAYING, INTRO));
}

TEST_F(MatchStateTest, SeatsFillOneIntervalApartAndThenTheIntroBegins) {
    const auto state = Content::Injected<InGameState>();
    const auto data = Content::Injected<GameData>();
    data->playerJoinInterval = 0.5f;
    Spawn(R"({"components": {"FakeMatchMaker": {}}})");
    int joined = 0;
    Content::Injected<PlayerJoinedEvent>()->AddEventListener([&] { ++joined; });
    // Completion has to be announced while the state is still MATCHMAKING; INTRO follows it.
    Content::Injected<MatchmakingCompletedEvent>()->AddEventListener([&] { EXPECT_EQ(state->State(), MATCHMAKING); });

    // The second number is the joins expected. One player joins within the trigger itself, before
    // any interval has passed, so zero seats still give one join. Four seats take 4 * 0.5 = 2
    // seconds to reach INTRO, since an interval also follows the last join.
    for (const auto& [seats, joins] : {std::pair{4, 4}, {1, 1}, {0, 1}}) {
        joined = 0;
        data->seats = seats;
        state->SetState(MATCHMAKING);
        const double start = Time::Now();
        Content::Injected<LevelLoadedEvent>()->Trigger(nullptr);
        EXPECT_EQ(joined, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return state->State() == INTRO; }));
        EXPECT_EQ(joined, joins);
        EXPECT_NEAR(Time::Now() - start, joins * 0.5, 0.1);
    }
}

TEST_F(MatchStateTest, ClipEventsReachThoseRegisteredForTheirName) {
    const auto relay = Make<AnimationEventListener>();
    int steps = 0;
    // Kept in a variable so that Unregister receives the same callback that Register did.
    const Callback<> count = [&] { ++steps; };
    relay->Register("Step", count);
    relay->Raise("Step");
    relay->Raise("Jump");
    relay->Unregister("Step", count);
    relay->Raise("Step");
    EXPECT_EQ(steps, 1);
}

class MatchResultTest : public ShippedMatchTest {
protected:
    void SetUp() override {
        ShippedMatchTest::SetUp();
        // Subscribed before the match starts, so that no result can be missed.
        Content::Injected<EndGameEvent>()->AddEventListener([this](InGameManager::EndGameState result,
                                                                   Ref<ArmyData> army,
                                                                   OutCause) { results.emplace_back(result, army); });
        Content::Injected<PlayerProfile>()->CurrentProfile().tuto = false;  // the tutorial would hold the match still
        StartMatch();
        cheats = FindComponent<CheatsManager>();
        xp = Content::Injected<XpData>();
    }

    static Ref<BuildingController> Tower(int army) { return Building<TowerDefense>(army); }
    static auto& Profile() { return Content::Injected<PlayerProfile>()->CurrentProfile(); }

    /// Waits until the fall has been announced.
    void Fell(int army) {
        Tower(army)->ForceDestroyBuilding();
        // The tower can still be looked up after its fall, which lets tests read its data, check
        // Completed or raise it again.
        Advance(Tower(army)->GetBuildingData()->destroyDelay + 0.1);
    }

    // The single Pair also fails the test if a second result was announced. The experience is the
    // profile's total afterwards, not the gain, so a test that presets xp must pass the sum.
    void ExpectResult(InGameManager::EndGameState result, int army, int experience) {
        AwaitGameOver();
        EXPECT_THAT(results, ElementsAre(Pair(result, Army(army))));
        EXPECT_EQ(GameFlow::Instance()->GetInt(GameFlowParameters::EndState), static_cast<int>(result) + 1);
        EXPECT_EQ(state->State(), END_GAME_COMPLETED);
        EXPECT_EQ(Profile().xp, experience);
        EXPECT_EQ(Profile().gamesPlayed, 1);
    }

    std::vector<std::pair<InGameManager::EndGameState, Ref<ArmyData>>> results;
    Ref<CheatsManager> cheats;
    Ref<XpData> xp;
};

TEST_F(MatchResultTest, ItTakesEachRivalTowerToWinAndNothingCountsAfterwards) {
    // Three falls of one rival must not pass for the fall of three rivals. The tower stands again
    // at the end, yet the win below still comes, so a rebuilt tower does not bring its army back
    // into the contest.
    for (int time = 0; time < 3; ++time) {
        Fell(RIVAL);
        Raise(Tower(RIVAL));
        ASSERT_TRUE(Tower(RIVAL)->Completed());
    }
    Fell(2);
    EXPECT_TRUE(state->IsPlaying());
    Fell(3);

    // The match is already won. Neither the player's fall nor the timer may add a result or topple
    // the rival's rebuilt tower.
    Fell(PLAYER);
    cheats->FinishTimer();
    EXPECT_TRUE(Tower(RIVAL)->Completed());
    ExpectResult(WON, PLAYER, xp->winXp);
}

TEST_F(MatchResultTest, EqualArmiesDrawWhenTheTimeIsUp) {
    EXPECT_EQ(Army(PLAYER)->armyName, Profile().name);
    EXPECT_THAT(RandomNameGenerator::DefaultNameList(), Contains(Army(RIVAL)->armyName));
    EvenThePlayersTowerWith(RIVAL);
    cheats->FinishTimer();
    ExpectResult(DRAW, PLAYER, xp->drawXp);
    EXPECT_EQ(Reported("start game").size(), 1u);
    EXPECT_EQ(Reported("end game").size(), 1u);
}

TEST_F(MatchResultTest, OfTwoWeakestArmiesTheFirstFallsAndPlayGoesOn) {
    // Army 2 is hit first but the rival falls, so a tie is settled by the order of the armies and
    // not by the order of the hits.
    for (const int army : {2, RIVAL}) Tower(army)->DebugDoHit();
    cheats->FinishTimer();
    Advance(4);
    EXPECT_FALSE(Tower(RIVAL)->Completed());
    EXPECT_TRUE(Tower(2)->Completed());
    EXPECT_TRUE(state->IsPlaying());
}

TEST_F(MatchResultTest, EachSuddenDeathTopplesTheWeakestUntilTheMatchIsDecided) {
    // Nobody fells a tower here, as when the nodes are gone and no army can pay for soldiers.
    const auto data = Content::Injected<GameData>();
    data->gameDuration = 2;
    data->overtimeDuration = 3;
    // Started after the durations are set, so that the short ones govern this run.
    FindComponent<TimeManager>()->StartTimer();
    // Different hit counts fix the order of falling: the rival with three, then army 2, then the
    // player. Army 3 is untouched and outlasts them.
    for (const auto& [army, hits] : {std::pair{RIVAL, 3}, {2, 2}, {PLAYER, 1}}) {
        for (int hit = 0; hit < hits; ++hit) Tower(army)->DebugDoHit();
    }

    // The first fall is due after 2 + 3 = 5 seconds, and this stops at 6. The next is due an
    // overtime later, at 8, and the following Advance stops at 9. The player's turn comes during
    // ExpectResult.
    Advance(data->gameDuration + data->overtimeDuration + 1);
    EXPECT_FALSE(Tower(RIVAL)->Completed());
    EXPECT_TRUE(Tower(2)->Completed());
    Advance(data->overtimeDuration);
    EXPECT_FALSE(Tower(2)->Completed());
    EXPECT_TRUE(state->IsPlaying());
    ExpectResult(LOST, 3, xp->looseXp);
    EXPECT_TRUE(Tower(3)->Completed());
}

TEST_F(MatchResultTest, TheTimeUpWeighsOnlyTheArmiesStillStanding) {
    // The fallen rival keeps nothing standing and would be the weakest by far.
    Fell(RIVAL);
    Fell(2);
    // Army 3 is now the weakest one standing, and its fall leaves the player alone. Were the
    // fallen armies weighed too, army 3 would survive and no win would follow.
    Tower(3)->DebugDoHit();
    cheats->FinishTimer();
    ExpectResult(WON, PLAYER, xp->winXp);
}

TEST_F(MatchResultTest, TheStandingArmiesDrawWhenEqualThoughOneHasFallen) {
    Fell(RIVAL);
    // Neither army 2 nor army 3 has been hit, so matching the player to one evens all three that
    // still stand.
    EvenThePlayersTowerWith(2);
    cheats->FinishTimer();
    ExpectResult(DRAW, PLAYER, xp->drawXp);
}

TEST_F(MatchResultTest, ThePlayerLosesWhenWeakestAndExperienceNeverWraps) {
    // Leaves room for a single point. Any larger reward would overflow the int, so the total has
    // to stop at the maximum.
    Profile().xp = std::numeric_limits<int>::max() - 1;
    cheats->HitMyTower();
    cheats->FinishTimer();
    ExpectResult(LOST, RIVAL, std::numeric_limits<int>::max());
}

TEST_F(MatchResultTest, ATimeUpLossCrownsTheFirstRivalStillStandingAndNotOneThatFellEarlier) {
    Fell(RIVAL);
    cheats->HitMyTower();
    cheats->FinishTimer();
    // Army 3 stands as well, but army 2 comes first once the rival is out.
    ExpectResult(LOST, 2, xp->looseXp);
}

TEST_F(MatchResultTest, TheArmyWhoseHitFellsThePlayersTowerWinsThoughAnotherHitItFirst) {
    const Ref<Health> tower = Tower(PLAYER)->GetHealth();
    // Leaves one point, so that the rival does nearly all the damage and hero 3 lands the last
    // hit. With 100 points that is 99 against 1, and army 3 still wins.
    tower->DecrementHp(tower->CurrentHp() - 1, Hero(RIVAL), {});
    tower->DecrementHp(1, Hero(3), {});
    Advance(Tower(PLAYER)->GetBuildingData()->destroyDelay + 0.1);
    ExpectResult(LOST, 3, xp->looseXp);
}

TEST_F(MatchResultTest, CheatsHitAndFillALivingHeroAndLeaveADeadOneAlone) {
    const Ref<ArmyController> hero = Hero(PLAYER);
    const int full = hero->GetHealth()->CurrentHp();
    cheats->HitMyHero();
    cheats->FillCurrency();
    cheats->FillResources();
    // Integer division rounds the damage down: a hero with 101 points loses 50 and keeps 51.
    EXPECT_EQ(hero->GetHealth()->CurrentHp(), full - full / 2);
    EXPECT_EQ(coins->GetAmount(hero), 5000);
    EXPECT_EQ(inventory->GetAmount(hero, stone), 5000);

    cheats->KillMyHero();
    // The dead hero's object lingers for a while, so its purse can still be set and read. A refill
    // would show as anything other than 1.
    coins->SetAmount(hero, 1);
    cheats->FillCurrency();
    cheats->SpawnMyUnits();
    EXPECT_EQ(coins->GetAmount(hero), 1);
    // The Ref turns false once the hero's object has been destroyed.
    ASSERT_TRUE(AdvanceUntil([&] { return !hero; }));
    EXPECT_THAT(FindComponents<UnitController>(), IsEmpty());
}

TEST_F(MatchResultTest, EveryCheatRunsAndTheNextMatchIsClean) {
    cheats->SpawnMyUnits();
    cheats->SpawnOpponentUnits();
    Advance(0.5);
    // Each spawn cheat makes 100 of every unit kind, so a set of five kinds would give 500.
    EXPECT_EQ(Hero(RIVAL)->UnitsCount(), 100 * Content::Injected<UnitDataSet>()->Count());

    int exposed = 0;
    // Goes through the type's methods by reflection, so a new cheat is run here without being
    // listed; the count of marked ones must then be updated.
    for (const MethodInfo& method : cheats->GetType().methods) {
        exposed += method.FindMark<ExposeMethodAttribute>() != nullptr;
        method.Invoke(cheats.Get());
        Step(2);
    }
    EXPECT_EQ(exposed, 13);
    AwaitGameOver();

    StartMatch();
    Advance(6);
    // Inactive units are included, so one that was merely switched off also counts as left over.
    EXPECT_THAT(FindComponents<UnitController>(Inactive::INCLUDE), IsEmpty());
    EXPECT_EQ(FindComponents<ArmyController>().size(), 4u);
    // Four armies with three buildings each; a larger number would mean that some outlived the
    // previous match.
    EXPECT_EQ(Content::Injected<BuildingControllerRuntimeSet>()->Count(), 12);
    EXPECT_EQ(inventory->HeroCount(), 4);
    EXPECT_EQ(Scenes::All().size(), 2u);
}

}  // namespace
}  // namespace game
