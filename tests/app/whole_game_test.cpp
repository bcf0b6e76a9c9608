/*
 * Plays matches in a running game and checks the economy, the fights, the ends of a match, the
 * bots and the drivers that stand in for a player. Launch starts a run from a seed and a kind of
 * player, and series->Begin takes it into a match, after which the armies and their buildings can
 * be looked up. Wait, Do, StepUntil and run->Step move the game on, and between them a test reads
 * or changes the world directly. MatchRecord is fed after each step, while Deeds counts through
 * event listeners, so each sees only what happens after it is made.
 */
#include "tests/app/whole_game_test.h"

#include <fstream>

#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ai/hero_ai.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/building_events.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/buildings/unit_builder_events.h"
#include "game/economy/currency_data.h"
#include "game/economy/market_controller.h"
#include "game/hero/character_entity.h"
#include "game/level/level_manager.h"
#include "game/match/cheats_manager.h"
#include "game/match/in_game_state.h"
#include "game/profile/player_profile.h"
#include "game/ui/units_counter_ui.h"
#include "game/units/unit_controller.h"
#include "gameplay/entities/health.h"
#include "gameplay/flow/game_flow.h"
#include "tools/playtest/match_record.h"
#include "tools/playtest/novice_player.h"

namespace playtest {

bool WholeGameTest::Shows(std::string_view words) {
    return std::ranges::any_of(FindComponents<Text>(), [&](const Ref<Text>& label) {
        // A label counts as hidden if its own group or any group above it is under half opacity.
        // Each group is judged by itself: two nested ones at 0.6 still count as shown, though
        // together they let only 0.36 through.
        for (Ref<Transform> above = label->GetTransform(); above; above = above->Parent()) {
            const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
            if (group && group->Alpha() < 0.5f) return false;
        }
        return label->GetText().find(words) != std::string::npos;
    });
}

void WholeGameTest::DrawNow() {
    std::vector<Ref<Health>> towers;
    for (const Ref<ArmyData>& army : Armies()) towers.push_back(BuildingOf<TowerDefense>(army)->GetHealth());
    // There must be at least one tower, as the smallest element is dereferenced unchecked.
    const int weakest = (*std::ranges::min_element(towers, {}, &Health::CurrentHp))->CurrentHp();
    for (const Ref<Health>& tower : towers) {
        // Levels all towers to the weakest, so the time-up finds no loser. Towers at 100, 80 and
        // 90 lose 20, 0 and 10. The blows have no attacker, so they are credited to nobody.
        if (tower->CurrentHp() > weakest) tower->DecrementHp(tower->CurrentHp() - weakest, nullptr, {});
    }
    FindComponent<CheatsManager>()->FinishTimer();
}

namespace {

/// So that nobody takes a pickup or a life while a test counts them.
void PutTheBotsToSleep() {
    for (const Ref<HeroAI>& bot : FindComponents<HeroAI>()) bot->SetEnabled(false);
}

void Topple(const Ref<ArmyData>& army) { BuildingOf<TowerDefense>(army)->DebugDoKill(); }

TEST_F(WholeGameTest, WhatIsHarvestedEndsUpInBuildingsOrInThePurse) {
    Launch(1, PlayerKind::IDLE);
    series->Begin();
    PutTheBotsToSleep();
    const auto& kinds = Content::Injected<ResourceRewardDataSet>()->List();
    // A ledger for each resource: what the hero carries now, plus what he picks up, less what the
    // buildings take.
    std::map<Player::Kind, float> unspent;
    for (const auto& kind : kinds) unspent[kind] = Me().Carried(kind);
    Content::Injected<ResourceRewardCollectedEvent>()->AddEventListener(
        [&](Ref<EntityBehavior> hero, Ref<ResourceReward> pickup) {
            // Heroes of other armies raise the same event, so only the player's own pickups are
            // counted.
            if (SameEntity(hero, Me().Hero())) unspent[pickup->Data()] += pickup->Amount();
        });

    for (const auto& site :
         {BuildingOf<BarracksController>(PlayerArmy()), BuildingOf<MarketController>(PlayerArmy())}) {
        Do(Me().Raise(site));
        ASSERT_TRUE(site->Completed());
        // The whole recipe is written off, which is right only for a completed building, hence the
        // assertion before it.
        for (const auto& kind : kinds) unspent[kind] -= site->TotalAmount(kind);
    }
    for (const auto& kind : kinds) Do(Me().Gather(kind, 15));
    Do(Me().Sell());
    // The market takes the load bit by bit, so the purse is full only some time after the sale
    // began.
    Wait(3);

    float worth = 0;
    for (const auto& kind : kinds) {
        EXPECT_EQ(Me().Carried(kind), 0);
        // What is left is turned into coins at each resource's own rate: 10 left over at a rate of
        // 2 would add 20.
        worth += unspent[kind] * Content::Injected<CoinsData>()->GetConversionRate(kind);
    }
    // Makes sure that there was a real load to sell, as the next check would also pass for nothing
    // sold and nothing earned.
    EXPECT_GT(worth, 30);
    // The coins come in as many small sums, so a little rounding is allowed for.
    EXPECT_NEAR(Me().Coins(), worth, 0.1);

    Do(Me().Upgrade());
    const auto tower = PartOf<TowerDefense>(BuildingOf<TowerDefense>(PlayerArmy()));
    EXPECT_GT(tower->GetTowerDefenseData()->damage.Level(*tower), 0);
    // The drop of more than 1 is well beyond the rounding allowed above, so coins were really
    // spent.
    EXPECT_LT(Me().Coins(), worth - 1);
}

// A market takes a load a little in every frame. The driver must not read a hero who stands there selling as idle.
TEST_F(WholeGameTest, AHeroWhoStandsAtHisMarketWhileItTakesHisLoadIsBusy) {
    Launch(1, PlayerKind::IDLE);
    series->Begin();
    PutTheBotsToSleep();
    const Ref<BuildingController> site = BuildingOf<MarketController>(PlayerArmy());
    const Ref<MarketController> market = PartOf<MarketController>(site);
    const auto wood = Content::Load<ResourceRewardData>("data/resources/wood");
    Do(Me().Raise(site));
    Do(Me().Gather(wood, 24));
    // The range is kept squared, so its root is taken, and half a metre less puts him well inside.
    // A squared range of 9 gives 3, and he walks to within 2.5.
    Do(Me().WalkTo(market->ToCheckTransform(), std::sqrt(market->BuildSqrRange()) - 0.5f));
    // With the thumb off he stands still, which is the very state that must not be read as idle.
    Me().GetThumb().Lift();

    MatchRecord record;
    // Ends as soon as the load is gone, or after ten seconds of frames. The assertion below tells
    // the two apart.
    for (int frames = 0; Me().Carried(wood) > 0 && frames < RoundToInt(10 / FRAME_SECONDS); ++frames) {
        run->Step();
        record.Watch(Me().GetThumb().Dragging());
    }
    ASSERT_EQ(Me().Carried(wood), 0);
    const JsonValue armies = record.ArmiesToJson();
    for (const JsonValue& army : armies.AsArray()) {
        // Only the trade's delay and the hero's last steps pass before the market starts to take.
        if (army["player"].AsBool()) {
            EXPECT_LT(army["longest_stall_s"].AsNumber(), 1);
        }
    }
}

TEST_F(WholeGameTest, AFallenHeroComesBackAndLeadsItsSoldiersAgain) {
    Launch(2, PlayerKind::IDLE);
    series->Begin();
    PutTheBotsToSleep();
    Do(Me().Raise(BuildingOf<BarracksController>(PlayerArmy())));
    Do(Me().Gather(Content::Load<ResourceRewardData>("data/resources/wood"), 15));
    Do(Me().BuySoldiers());
    Wait(1);
    // Kept as a handle to this one hero. It turns false when he is removed, while Me().Hero()
    // moves on to his successor.
    const Ref<ArmyController> fallen = Me().Hero();
    const int soldiers = fallen->UnitsCount();
    ASSERT_GT(soldiers, 0);

    fallen->DebugDoKill();
    // Both halves are needed: the old hero has to be gone, and a new one has to be there.
    series->StepUntil("the respawn", [&] { return !fallen && Me().Hero(); });
    Wait(0.1);
    EXPECT_EQ(Me().Hero()->UnitsCount(), soldiers);
    // The new hero must also obey the driver, not just stand there with his soldiers.
    Do(Me().Gather(Content::Load<ResourceRewardData>("data/resources/stone"), 5));
}

TEST_F(WholeGameTest, AHeroAloneFallsAtARivalTowerAndAHeroWithAnArmyFellsIt) {
    Launch(8, PlayerKind::IDLE);
    series->Begin();
    PutTheBotsToSleep();
    // A fallen tower is no longer completed, so this count drops by one with each tower lost.
    const auto rivalTowersStanding = [] {
        return std::ranges::count_if(Armies(), [](const Ref<ArmyData>& army) {
            return !army->isPlayer && BuildingOf<TowerDefense>(army)->Completed();
        });
    };
    const auto standing = rivalTowersStanding();
    const auto attack = [&](const Ref<ArmyController>& hero) {
        // The handle is kept so that the attack can be stopped. Left running, it would go on
        // steering while the test gathers and buys.
        const RoutineHandle attacking = Me().StartRoutine(Me().AttackNearestTower(0));
        // Ends when the hero is gone or dead, or when a rival tower has fallen, with 240 as the
        // limit.
        series->StepUntil(
            "the end of the attack",
            [&] { return !hero || !hero->GetHealth()->IsAlive() || rivalTowersStanding() < standing; }, 240);
        attacking.Stop();
    };

    const Ref<ArmyController> alone = Me().Hero();
    attack(alone);
    // The handle is tested first, as the fallen hero may have been removed by now.
    EXPECT_FALSE(alone && alone->GetHealth()->IsAlive());
    EXPECT_EQ(rivalTowersStanding(), standing);

    series->StepUntil("the respawn", [&] { return !alone && Me().Hero(); });
    Do(Me().Raise(BuildingOf<BarracksController>(PlayerArmy())));
    // One round may not pay for enough soldiers, so it gathers and buys again until 15 follow the
    // hero.
    while (Me().Hero()->UnitsCount() < 15) {
        for (const auto& kind : Content::Injected<ResourceRewardDataSet>()->List()) Do(Me().Gather(kind, 24));
        Do(Me().BuySoldiers());
    }
    attack(Me().Hero());
    // The attack stops at the first tower that falls, so exactly one is missing.
    EXPECT_EQ(rivalTowersStanding(), standing - 1);
}

TEST_F(WholeGameTest, EachEndHasItsScreenAndTheProfileSurvivesAKill) {
    // The player's army comes first in the list, so the rest are the rivals.
    const auto rivals = [] { return std::span(Armies()).subspan(1); };
    const auto finishTimer = [] { FindComponent<CheatsManager>()->FinishTimer(); };
    // The experience adds up over the series, so the rows hold only in this order: the gains are
    // 20, 5, 10 and 5.
    const struct {
        std::function<void()> bringAbout;
        const char* result;
        const char* headline;
        int xpSoFar;
    } ends[] = {
        {[&] { std::ranges::for_each(rivals(), Topple); }, "WON", "VICTORY", 20},
        {[&] { Topple(PlayerArmy()); }, "LOST", "DEFEAT", 25},
        {DrawNow, "DRAW", "DRAW", 35},
        {[&] {
             // The hit makes the player's tower the weakest before the clock runs out, so the
             // time-up goes against him.
             BuildingOf<TowerDefense>(PlayerArmy())->DebugDoHit();
             finishTimer();
         },
         "LOST", "DEFEAT", 40},
    };

    Launch(3, PlayerKind::IDLE);
    for (const auto& end : ends) {
        series->Begin();
        // Posted rather than called, so that it comes about while Play, which returns only with
        // the report, is running the match.
        Engine::Current().Post(end.bringAbout);
        const JsonValue report = series->Play();
        EXPECT_EQ(report["result"].AsText(), end.result);
        EXPECT_EQ(report["xp"].AsInteger(), end.xpSoFar);
        series->WatchTheEnd();
        EXPECT_TRUE(Shows(end.headline)) << end.headline;
    }
    ASSERT_TRUE(Me().GetThumb().Tap(FindSceneObject("HomeButton")));
    Wait(1);
    EXPECT_EQ(GameFlow::Instance()->CurrentState()->Id(), GameStates::Home);

    // The new run has to find the four matches in what the first one stored, though its seed is
    // another.
    Launch(4, PlayerKind::IDLE);
    Wait(1);
    EXPECT_TRUE(Shows("25 / 35"));
    const auto& profile = Content::Injected<PlayerProfile>()->CurrentProfile();
    EXPECT_EQ(profile.gamesPlayed, 4);
    EXPECT_FALSE(profile.tuto);
}

TEST_F(WholeGameTest, AWholeMatchIsDecidedAndTheSameSeedPlaysItAgain) {
    const JsonValue report = PlayAFirstMatch(5, PlayerKind::ACTIVE);
    EXPECT_NE(report["result"].AsText(), "UNDECIDED");
    // These bounds hold for every army, the bots' as well as the player's.
    for (const JsonValue& army : report["armies"].AsArray()) {
        EXPECT_GT(army["harvested"].AsInteger(), 0);
        EXPECT_GT(army["built"].AsInteger(), 0);
        EXPECT_LT(army["longest_stall_s"].AsNumber(), 20);
    }
    EXPECT_GT(report["armies"].AsArray()[0]["units_bought"].AsInteger(), 0);
    // The two reports are compared as whole texts, so any number that differs between the runs
    // fails.
    EXPECT_EQ(PlayAFirstMatch(5, PlayerKind::ACTIVE).Dump(), report.Dump());
}

TEST_F(WholeGameTest, ALearnerBuildsAndRecruitsButNeverUpgradesAndTheSameSeedPlaysItAgain) {
    const JsonValue report = PlayAFirstMatch(7, PlayerKind::NOVICE);
    EXPECT_NE(report["result"].AsText(), "UNDECIDED");
    const JsonValue& learner = report["armies"].AsArray()[0];
    EXPECT_GT(learner["built"].AsInteger(), 0);
    EXPECT_GT(learner["units_bought"].AsInteger(), 0);
    EXPECT_EQ(learner["upgrades"].AsInteger(), 0);
    EXPECT_LT(report["stuck_s"].AsNumber(), 3);
    EXPECT_EQ(PlayAFirstMatch(7, PlayerKind::NOVICE).Dump(), report.Dump());
}

// The player who builds and then waits is what the tuning weighs the time-ups against: it must raise both buildings and
// recruit, and must never leave the reach of its tower's cannon, neither for a node when those at home are spent nor
// after a raider.
TEST_F(WholeGameTest, APlayerWhoWaitsBuildsBothRecruitsAndNeverLeavesTheReachOfItsTower) {
    Launch(9, PlayerKind::TURTLE);
    series->Begin();
    const Ref<BuildingController> tower = BuildingOf<TowerDefense>(PlayerArmy());
    const float reach = PartOf<TowerDefense>(tower)->GetTowerDefenseData()->attackRange;
    // Heights are left out here and in the measurement below, so that only the way over the ground
    // counts as straying.
    const Vec3 home = Flat(tower->GetTransform().Position());
    float farthest = 0;
    double played = 0;
    // Until just before the first time-up, with the nodes at home felled and grown back several times over.
    series->StepUntil(
        "the end of the regular time",
        [&] {
            // The condition is asked again as the match is stepped, which makes it the place to
            // measure. While a fallen hero is away there is nothing to measure.
            if (const Ref<ArmyController> hero = HeroOf(PlayerArmy()))
                farthest = std::max(farthest, Distance(Flat(hero->EntityTransform().Position()), home));
            // Counts match time in frames. Passing 110 ends the wait, and 200 is only the limit at
            // which it fails.
            played += FRAME_SECONDS;
            return played > 110;
        },
        200);
    EXPECT_TRUE(BuildingOf<BarracksController>(PlayerArmy())->Completed());
    EXPECT_TRUE(BuildingOf<MarketController>(PlayerArmy())->Completed());
    EXPECT_GE(Me().Hero()->UnitsCount(), 10);
    // A hero harvests a node from as far as a tree's reach beyond its middle.
    EXPECT_LT(farthest, reach + 4) << "it strayed from home";
}

// The learner knows the rival towers from the intro's look over the level, and picks its trees and rocks from those
// that its screen shows, however many more stand elsewhere.
TEST_F(WholeGameTest, ALearnerKnowsWhatTheIntroShowedAndPicksOnlyFromWhatIsOnScreen) {
    Launch(3, PlayerKind::NOVICE);
    series->Begin();
    // The cast throws unless the driver is a NovicePlayer, so the launch above has to ask for that
    // kind.
    const ScreenView& view = dynamic_cast<const NovicePlayer&>(Me()).View();
    EXPECT_EQ(view.RivalTowersStanding().size(), Armies().size() - 1);
    const auto onScreen = [](const Vec3& world) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
        // A point behind the camera can still project to coordinates inside the screen, so the
        // depth is checked as well.
        return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x &&
               point.y <= Screen::Size().y;
    };
    // The two counts show that both situations came up. Without them the loop could pass having
    // tested nothing.
    int framesWithNodesOutOfSight = 0;
    int framesWithANodeInSight = 0;
    for (int frame = 0; frame < RoundToInt(40 / FRAME_SECONDS); ++frame) {
        run->Step();
        const auto& nodes = Content::Injected<ResourcesControllerIngameSet>()->List();
        framesWithNodesOutOfSight += std::ranges::any_of(
            nodes, [&](const Ref<ResourceController>& node) { return !onScreen(node->GetTransform().Position()); });
        const Ref<ResourceController> picked = view.NearestNode();
        // Picking nothing is allowed, as there may be no node in sight in this frame.
        if (!picked) continue;
        ++framesWithANodeInSight;
        ASSERT_TRUE(onScreen(picked->GetTransform().Position())) << "at frame " << frame;
    }
    EXPECT_GT(framesWithNodesOutOfSight, 0);
    EXPECT_GT(framesWithANodeInSight, 0);

    // With the camera brought down close over the hero for a moment, nothing else is in sight, though it all stands.
    const Ref<Camera> camera = Camera::Main();
    const Vec3 hero = Me().Hero()->EntityTransform().Position();
    // Keeps the direction and shortens the distance to a twentieth: a camera 20 m away ends up 1 m
    // from the hero. No frame is stepped from here on, so nothing moves it back before the checks.
    camera->GetTransform().SetPosition(hero + (camera->GetTransform().Position() - hero) * 0.05f);
    ASSERT_TRUE(view.Hero());
    // Confirms by the test's own measure that no node is on screen, before the view is asked for
    // one.
    ASSERT_FALSE(std::ranges::any_of(Content::Injected<ResourcesControllerIngameSet>()->List(),
                                     [&](const auto& node) { return onScreen(node->GetTransform().Position()); }));
    EXPECT_FALSE(view.NearestNode());
    EXPECT_FALSE(view.NearestPickup(INFINITE));
    EXPECT_EQ(view.RivalTowersStanding().size(), Armies().size() - 1) << "what it saw, it remembers";
}

// A drag that gets the hero nowhere is what the rows call being stuck; standing still with the thumb off is not.
TEST_F(WholeGameTest, DraggingAHeroIntoAWallCountsAsStuckAndStandingStillDoesNot) {
    Launch(2, PlayerKind::IDLE);
    series->Begin();
    PutTheBotsToSleep();
    MatchRecord record;
    const auto drag = [&](const Vec3& way, double seconds) {
        for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) {
            // A zero way leaves the thumb alone, so the same loop also serves for standing still.
            if (way != Vec3()) Me().GetThumb().Steer(way);
            run->Step();
            record.Watch(Me().GetThumb().Dragging());
        }
    };
    // In these two seconds he may still be walking, so hardly any stuck time is allowed yet.
    drag({-1, 0, 0}, 2);
    EXPECT_LT(record.LongestStuck(), 0.5) << "on the way to the wall";
    drag({-1, 0, 0}, 5);
    // The record keeps its longest spell, so this value can only stay or grow from here on.
    const double stuck = record.LongestStuck();
    EXPECT_GT(stuck, 2);
    Me().GetThumb().Lift();
    drag({}, 4);
    // Walking away from the wall must not lengthen the spell either, so the comparison below is an
    // exact one.
    drag({1, 0, 0}, 2);
    EXPECT_EQ(record.LongestStuck(), stuck);
}

// Dragged straight at a place behind its market, the hero would press against the wall for good: the finger drags
// aside, and the hero comes round.
TEST_F(WholeGameTest, ALearnerWhoDragsItsHeroAtAPlaceBehindItsMarketGetsRoundIt) {
    Launch(2, PlayerKind::NOVICE);
    series->Begin();
    PutTheBotsToSleep();
    auto& learner = dynamic_cast<NovicePlayer&>(Me());
    // The learner's own routines would steer the same thumb, so they are stopped and DragTo is
    // left alone with it.
    learner.StopAllRoutines();
    learner.GetThumb().Lift();
    const auto hero = [&] { return Flat(learner.Hero()->EntityTransform().Position()); };
    const Vec3 market = Flat(BuildingOf<MarketController>(PlayerArmy())->GetTransform().Position());
    const Vec3 start = hero();
    // Carries the line from the hero through the market 4 m past its middle. From 0, with the
    // market at 10, the goal lies at 14, with the building straight in the way.
    const Vec3 behind = market + Normalized(market - start) * 4.0f;

    MatchRecord record;
    const RoutineHandle dragging = learner.StartRoutine(learner.DragTo(behind, 1));
    // Ends when the routine does, or after 12 seconds. A hero who is still behind the wall then
    // fails the distance check.
    for (int frame = 0; dragging.IsRunning() && frame < RoundToInt(12 / FRAME_SECONDS); ++frame) {
        run->Step();
        record.Watch(learner.GetThumb().Dragging());
    }
    EXPECT_LT(Distance(hero(), behind), 1) << "from " << Distance(start, behind) << " m away";
    EXPECT_LT(record.LongestStuck(), 3);
}

/// Changes `before` into `after` in a file of a content folder, and fails if the file no longer holds `before`.
void Rewrite(const std::filesystem::path& file, std::string_view before, std::string_view after) {
    std::string text;
    {
        // The inner block closes the input before the same file is opened again and cut to
        // nothing.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Only the first place that matches is changed.
    const std::size_t at = text.find(before);
    // Stops before the file is opened for writing, so it stays as it was. The test that called
    // goes on all the same.
    ASSERT_NE(at, std::string::npos) << file << " no longer holds " << before;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text.replace(at, before.size(), after);
}

TEST_F(WholeGameTest, ALevelThatCannotLoadSendsThePlayerHomeWithAWordAndTheNextPlayPlays) {
    constexpr const char* NOTICE = "This level could not be loaded.";
    const TemporaryFolder content;
    const std::filesystem::path folder = content.Path();
    std::filesystem::copy(std::filesystem::canonical(Content::DefaultFolder()), folder,
                          std::filesystem::copy_options::recursive);
    // A model that is not there, a scene that is not there, and a template that is not there.
    Rewrite(folder / "scenes/levels/meadow.json", R"("components": {"BoxCollider")",
            R"("components": {"MeshRenderer": {"mesh": "art/models/props/nowell"}, "BoxCollider")");
    // The new entries are put in front of an existing one, which is written back after them, so
    // the file stays valid.
    Rewrite(folder / "data/match/levels.json", R"("frost": )",
            R"("lost": {"type": "LevelData", "scene": {"scenePath": "scenes/levels/lost"}},
               "unbuilt": {"type": "LevelData", "scene": {"scenePath": "scenes/levels/unbuilt"}},
               "frost": )");
    // The first object names a template that the complaints do not mention, so the load has to
    // fail at the second.
    std::ofstream(folder / "scenes/levels/unbuilt.json")
        << R"({"objects": {"Arena": {"template": "templates/level/arena"},
                           "Keep": {"template": "templates/level/keep"}}})";
    // Has to be set before the launch, which is when the game takes up its content.
    contentDir = folder;
    Launch(7, PlayerKind::IDLE);

    const auto levels = Content::Injected<LevelDataSet>();
    // Leaves the game one level to choose, so that the case decides what is loaded. Without a
    // value the set stays empty, while an empty handle is added as an entry that is not set.
    const auto offer = [&](std::optional<Ref<LevelData>> only) {
        while (levels->Count() > 0) levels->Remove(levels->GetAt(0));
        if (only) levels->Add(*only);
    };
    const auto level = [](const char* name) {
        return Content::Load<LevelData>(fmt::format("data/match/levels/{}", name));
    };
    const struct {
        std::optional<Ref<LevelData>> only;
        const char* complaint;
    } cases[] = {
        {level("meadow"),
         "The level data/match/levels/meadow could not be loaded from \"scenes/levels/meadow\": "
         "scenes/levels/meadow.json: Well/MeshRenderer.mesh: there is nothing at \"art/models/props/nowell\""},
        {level("lost"),
         "The level data/match/levels/lost could not be loaded from \"scenes/levels/lost\": "
         "scenes/levels/lost.json: there is no such scene"},
        {level("unbuilt"),
         "The level data/match/levels/unbuilt could not be loaded from \"scenes/levels/unbuilt\": "
         "scenes/levels/unbuilt.json: Keep/template: there is no template \"templates/level/keep\""},
        {Ref<LevelData>(), "A level of data/match/levels/all could not be loaded: it is not set"},
        {std::nullopt, "no level to load"},
    };
    Me().SetEnabled(true);
    for (const auto& [only, complaint] : cases) {
        SCOPED_TRACE(complaint);
        offer(only);
        // The button may not be within reach at once, so the tap is tried again until it lands.
        series->StepUntil("Play", [&] { return Me().GetThumb().Tap(FindSceneObject("PlayButton")); });
        Wait(3);
        EXPECT_EQ(GameFlow::Instance()->CurrentState()->Id(), GameStates::Home);
        EXPECT_TRUE(Shows(NOTICE));
        EXPECT_EQ(Content::Injected<InGameState>()->State(), InGameState::StateEnum::IDLE);
        // The search for rivals must be off the screen too, or the player would be home with the
        // match still announced.
        EXPECT_FALSE(Shows("Finding rivals"));
        // Exactly one problem is expected. The list is then cleared, so the next case sees only
        // its own.
        EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr(complaint)));
        problems.clear();
    }

    // After five failures in the same run a sound level still has to load, with the notice gone.
    offer(level("dunes"));
    series->Begin();
    EXPECT_EQ(Scenes::All().back()->Name(), "scenes/levels/dunes");
    EXPECT_FALSE(Shows(NOTICE));
}

/// What each army does from the moment it is made: buildings raised, soldiers bought, and blows dealt.
struct Deeds {
    Deeds() {
        // The listeners hold the tally itself and not this object, so they can still count if they
        // outlive it. The members below are set up before this body runs, so the tally exists by
        // now.
        Content::Injected<BuildingBuiltEvent>()->AddEventListener([tally = tally](Ref<EntityBehavior> built) {
            ++(*tally)[built->GetEntity()->GetEntityBehavior<BuildingController>()->GetArmyData()].built;
        });
        Content::Injected<UnitBuyEvent>()->AddEventListener(
            [tally = tally](Ref<UnitBuilderController> buyer, auto) { ++(*tally)[ArmyOf(*buyer)].bought; });
        Watch();
    }

    /// Listens to the blows that land on whatever has come into the world since the last call.
    void Watch() {
        for (const Ref<Health>& health : FindComponents<Health>()) {
            // An entity already seen is passed over. A second listener on it would count each blow
            // twice.
            if (!watched.insert(health->GetEntity()).second) continue;
            Content::Injected<HpUpdateEvent>()->AddEventListener(
                *health, [tally = tally](Ref<EntityBehavior> from, int) {
                    if (!from) return;  // a heal
                    // The blow is credited to the army of the one who struck, not to the army that
                    // was hit. An attacker without an army counts for nobody.
                    if (const Ref<ArmyData> army = game::ArmyOf(*from->GetEntity())) ++(*tally)[army].blows;
                });
        }
    }

    struct Count {
        int built = 0;
        int bought = 0;
        int blows = 0;
    };
    // Shared with the listeners, each of which keeps a copy of the pointer.
    std::shared_ptr<std::map<Ref<ArmyData>, Count>> tally = std::make_shared<std::map<Ref<ArmyData>, Count>>();
    std::set<Ref<Entity>> watched;
};

TEST_F(WholeGameTest, AnArmyThatIsOutBuildsBuysAndStrikesNothingMoreAndNeverComesBack) {
    Launch(11, PlayerKind::IDLE);
    series->Begin();
    const auto armies = Content::Injected<ArmyRuntimeSet>();
    // Its hero and soldiers still standing.
    const auto standingOf = [&](const Ref<ArmyData>& army) -> std::ptrdiff_t {
        const auto* characters = armies->GetArmy(army);
        // The set has no entry to give for an army without characters, which counts as none
        // standing.
        if (!characters) return 0;
        return std::ranges::count_if(*characters, [](const Ref<CharacterEntity>& each) {
            return each && each->GetEntity()->GetEntityBehavior<Health>()->IsAlive();
        });
    };
    // Until two rivals have built and have soldiers to lose.
    std::vector<Ref<ArmyData>> rivals(Armies().begin() + 1, Armies().end());
    // More than 2 standing means at least two soldiers beside the hero, so there is something to
    // lose when the army goes out.
    series->StepUntil(
        "two armed rivals",
        [&] { return std::ranges::count_if(rivals, [&](const auto& rival) { return standingOf(rival) > 2; }) >= 2; },
        150);
    // Sorted by the number standing, most first, so the two picked below are the best armed of the
    // rivals.
    std::ranges::sort(rivals, std::ranges::greater{}, standingOf);
    const Ref<ArmyData> felled = rivals[0];
    const Ref<ArmyData> weakest = rivals[1];

    // One tower falls, and at the time-up another army is the weakest by far.
    Topple(felled);
    series->StepUntil(
        "the fall", [&] { return armies->IsOut(felled); }, 5);
    const Ref<Health> tower = BuildingOf<TowerDefense>(weakest)->GetHealth();
    // One hit point is left, so the tower still stands but loses to any other at the time-up.
    tower->DecrementHp(tower->CurrentHp() - 1, nullptr, {});
    FindComponent<CheatsManager>()->FinishTimer();
    series->StepUntil(
        "the time-up", [&] { return armies->IsOut(weakest); }, 5);

    // Made only once both armies are out, so nothing they did before is counted.
    Deeds deeds;
    for (int second = 0; second < 40 && Content::Injected<InGameState>()->IsPlaying(); ++second) {
        Wait(1);
        // Called every second to take in whatever has appeared since, as only watched entities
        // report their blows.
        deeds.Watch();
        for (const Ref<ArmyData>& out : {felled, weakest}) {
            EXPECT_EQ(standingOf(out), 0) << out->armyName << " at " << second << " s";
            EXPECT_FALSE(armies->GetArmyController(out)) << out->armyName << " came back at " << second << " s";
            for (const Ref<BuildingController>& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
                // Only unbuilt sites of the two armies matter, as those are where a recipe could
                // be offered.
                if (building->GetArmyData() != out || building->Completed()) continue;
                // A recipe scaled to nothing is how the panel hides its offer.
                EXPECT_EQ(building->GetTransform().Find("Panel/Recipe")->LocalScale().x, 0)
                    << out->armyName << "'s " << building->GetSceneObject().Name() << " offers a rebuild";
            }
        }
    }
    for (const Ref<ArmyData>& out : {felled, weakest}) {
        const Deeds::Count done = (*deeds.tally)[out];
        EXPECT_EQ(done.built, 0) << out->armyName;
        EXPECT_EQ(done.bought, 0) << out->armyName;
        EXPECT_EQ(done.blows, 0) << out->armyName;
    }
    // The army still standing plays on meanwhile, so the counts can see a deed.
    EXPECT_GT((*deeds.tally)[rivals[2]].blows + (*deeds.tally)[rivals[2]].built + (*deeds.tally)[rivals[2]].bought, 0);
}

/// Its hero and soldiers still standing.
std::ptrdiff_t StandingOf(const Ref<ArmyData>& army) {
    const auto* characters = Content::Injected<ArmyRuntimeSet>()->GetArmy(army);
    if (!characters) return 0;
    return std::ranges::count_if(*characters, [](const Ref<CharacterEntity>& each) {
        return each && each->GetEntity()->GetEntityBehavior<Health>()->IsAlive();
    });
}

/// Raises whatever of its barracks and market still stands unbuilt.
void RaiseBuildingsOf(const Ref<ArmyData>& army) {
    for (const auto& site : {BuildingOf<BarracksController>(army), BuildingOf<MarketController>(army)}) {
        // Pays in what is still missing of each resource at once, so no hero has to carry it
        // there.
        for (const auto& kind : site->RecipeResources()) site->Consume(kind, site->RemainingAmount(kind));
    }
}

std::string Named(const ArmyData& army) {
    // Has to match the game's rich text to the letter, as the news is searched for with its colour
    // tags.
    return fmt::format("<color #{}>{}</color>", army.color.ToHex(), army.armyName);
}

// A tower felled by blows puts its army out as a time-up does, and once the match is decided nobody strikes at all.
TEST_F(WholeGameTest, AnArmyWhoseTowerIsFelledGoesOutAtOnceAndNothingStrikesOnceTheMatchIsDecided) {
    Launch(12, PlayerKind::IDLE);
    series->Begin();
    const auto armies = Content::Injected<ArmyRuntimeSet>();
    std::vector<Ref<ArmyData>> rivals(Armies().begin() + 1, Armies().end());
    series->StepUntil(
        "an armed rival",
        [&] { return std::ranges::any_of(rivals, [](const auto& rival) { return StandingOf(rival) > 2; }); }, 150);
    std::ranges::sort(rivals, std::ranges::greater{}, StandingOf);
    const Ref<ArmyData> felled = rivals[0];
    RaiseBuildingsOf(felled);
    // The blow needs a living hero to be credited to, and either rival's may be waiting to
    // respawn.
    series->StepUntil(
        "a feller", [&] { return armies->GetArmyController(rivals[1]) && armies->GetArmyController(rivals[2]); }, 20);
    const Ref<ArmyData> feller = rivals[1];
    const Ref<ArmyData> bystander = rivals[2];
    // The armies fought on during the wait, so their strength is checked again here.
    ASSERT_GT(StandingOf(felled), 2);
    // The three are its tower, barracks and market, all of which have to fall later on.
    ASSERT_EQ(Content::Injected<BuildingControllerRuntimeSet>()->GetBuildingControllers(felled).size(), 3);

    const Ref<Health> tower = BuildingOf<TowerDefense>(felled)->GetHealth();
    // Takes all its hit points in the name of the feller's hero. Topple would not do, as the news
    // has to say who felled the tower.
    tower->DecrementHp(tower->CurrentHp(), armies->GetArmyController(feller), {});
    series->StepUntil(
        "the fall", [&] { return armies->IsOut(felled); }, 2);
    const std::string news = fmt::format("{} felled {}'s tower!", Named(*feller), Named(*felled));
    // The news may show for a short time only, so each frame is looked at and one sighting is
    // enough.
    bool told = false;
    for (int frame = 0; frame < RoundToInt(1.5 / FRAME_SECONDS); ++frame) {
        run->Step();
        told |= Shows(news);
    }
    EXPECT_TRUE(told) << news;
    EXPECT_EQ(StandingOf(felled), 0);
    EXPECT_THAT(Content::Injected<BuildingControllerRuntimeSet>()->GetBuildingControllers(felled), testing::IsEmpty())
        << "its barracks and market fall with its tower";
    // Nor his body, nor the badge over its soldiers, which he carries.
    for (const Ref<ArmyController>& hero : FindComponents<ArmyController>(Inactive::INCLUDE)) {
        EXPECT_NE(hero->GetArmyData(), felled) << "a hero of the army that is out stays";
    }
    for (const Ref<UnitsCounterUI>& badge : FindComponents<UnitsCounterUI>()) {
        EXPECT_NE(game::ArmyOf(*badge->GetEntity()), felled) << "its army badge floats on";
    }
    for (const Ref<UnitController>& soldier : FindComponents<UnitController>(Inactive::INCLUDE)) {
        EXPECT_NE(soldier->GetArmyData(), felled) << "a soldier of the army that is out stays";
    }
    // Starts from zero after the fall, so the blows of the fight before it are left out.
    Deeds afterTheFall;
    Wait(5);
    EXPECT_EQ((*afterTheFall.tally)[felled].blows, 0);
    EXPECT_EQ((*afterTheFall.tally)[felled].built, 0);

    // One rival's hero stands at another's barracks, where he strikes it until the player's tower falls.
    series->StepUntil(
        "the feller's hero", [&] { return armies->GetArmyController(feller) != nullptr; }, 20);
    RaiseBuildingsOf(bystander);
    const Ref<BuildingController> barracks = BuildingOf<BarracksController>(bystander);
    // Puts the feller's hero in reach of the barracks, where he has every chance to strike. It is
    // called before each step, as the game would move him off again.
    const auto hold = [&] {
        const Ref<ArmyController> hero = armies->GetArmyController(feller);
        // Inside the lambda a failure ends only this call, not the test.
        ASSERT_TRUE(hero);
        // He must not fall to the tower or soldiers near by, or the lack of blows later would have
        // another cause.
        hero->GetHealth()->SetInvincible(true);
        // Keeps to the side he is on, at 0.6 of the attack range. A squared range of 25 gives 5,
        // so he stands 3 m from the middle.
        const Vec3 at = barracks->GetTransform().Position() +
                        Normalized(Flat(hero->EntityTransform().Position() - barracks->GetTransform().Position())) *
                            (std::sqrt(barracks->AttackSqrRange()) * 0.6f);
        hero->GetEntity()->GetTransform().SetPosition(Vec3(at.x, hero->EntityTransform().Position().y, at.z));
        // Mended in every frame, so that it stands to be struck. A mend is no blow.
        barracks->GetHealth()->Heal(barracks->GetHealth()->StartHp());
    };
    Deeds beforeTheEnd;
    for (int frame = 0; frame < RoundToInt(3 / FRAME_SECONDS); ++frame) {
        hold();
        run->Step();
    }
    // Proves that the set-up does lead to blows, without which the zeros after the end would mean
    // nothing.
    ASSERT_GT((*beforeTheEnd.tally)[feller].blows, 0) << "he strikes while the match is played";

    BuildingOf<TowerDefense>(PlayerArmy())->DebugDoKill();
    series->StepUntil(
        "the result", [] { return !Content::Injected<InGameState>()->IsPlaying(); }, 2);
    // Made after the result, so the blows just counted do not carry over.
    Deeds afterTheEnd;
    // The same hold as before, so the only thing that has changed is that the match is decided.
    for (int frame = 0; frame < RoundToInt(2 / FRAME_SECONDS); ++frame) {
        hold();
        run->Step();
    }
    for (const Ref<ArmyData>& army : Armies()) EXPECT_EQ((*afterTheEnd.tally)[army].blows, 0) << army->armyName;
    // He was still there to strike, and what he would strike still stood.
    ASSERT_TRUE(armies->GetArmyController(feller));
    EXPECT_TRUE(armies->GetArmyController(feller)->GetHealth()->IsAlive());
    EXPECT_TRUE(barracks->Completed());
}

TEST_F(WholeGameTest, TheBotsPlayOnAroundAPlayerWhoDoesNothing) {
    Launch(6, PlayerKind::IDLE);
    series->Begin();
    const JsonValue report = series->Play();
    for (const JsonValue& army : report["armies"].AsArray()) {
        // Demands both at once: the player, who does nothing, has built nothing, and every bot has
        // built something. A bot with 0 buildings fails, and so does a player with 1.
        EXPECT_EQ(army["built"].AsInteger() == 0, army["player"].AsBool());
    }
}

}  // namespace
}  // namespace playtest
