/*
 * Checks the events that the game-facing helpers send: the `AnalyticsManager` adapter, the
 * hyper-casual counters, the currency batches, menus, popups, the shop and the frame rate tracker.
 * The fixture starts the center before each test, so events reach the recorders without further
 * waiting. `NextRun` restarts the engine and the center, which shows what survives in storage.
 * `Take` empties the recorded events between steps, and `IsEvent` compares a key with the
 * parameters the event brought itself. The last fixture uses the registered types of the real game
 * instead of recorders.
 */
#include "analytics/center/common_events.h"
#include "analytics/center/currency_reporter.h"
#include "analytics/center/game_performance_tracker.h"
#include "analytics/center/hyper_casual_game_events.h"
#include "analytics/center/popup_events.h"
#include "analytics/center/register_types.h"
#include "analytics/center/shop_events.h"
#include "core/storage/data_cache.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_provider.h"

namespace analytics {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Sent = Recording::Sent;

struct AmplitudeName {
    static constexpr std::string_view NAME = ProvidersNaming::AMPLITUDE;
};
using Amplitude = RecordingProvider<AmplitudeName>;

Recording& Got() { return RecordingProvider<>::Got(); }
Ref<AnalyticsManager> Manager() { return Content::Injected<AnalyticsManager>(); }

// `Own` leaves out stamps such as "id" and "date", so the whole set of remaining parameters can be
// compared for equality. What arrived is written out first, for the failure message.
MATCHER_P2(IsEvent, key, own, "") {
    *result_listener << arg.key << ": " << testing::PrintToString(arg.Own());
    return arg.key == key && arg.Own() == own;
}

class GameEventsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterCenterTypes(types);
        RecordingProvider<>::Register(types);
        Amplitude::Register(types);
        Content::Define("Analytics/AnalyticsConfig", R"({"type": "AnalyticsProviderConfig"})");
    }

    void SetUp() override {
        EngineTest::SetUp();
        StartCenter();
    }

    void StartCenter() {
        StartAnalyticsCenter();
        Advance(0.5);
    }

    void NextRun() {
        Restart();
        StartCenter();
    }

    // Hands over the events and leaves an empty list, so that the next look sees just what came
    // after. Properties stay.
    static std::vector<Sent> Take() { return std::exchange(Got().events, {}); }
};

TEST_F(GameEventsTest, TheAdaptersEventsHaveTheirNamesKeysAndTypes) {
    using Asset = AnalyticsManager::AssetParams;
    Manager()->SendStartGameEvent();
    // Four steps of 0.25 s make the game last one second, the "time" of 1 in its end event.
    Step(4, 0.25);
    Manager()->SendChangeNameEvent({.new_name = "Ada"});
    Manager()->SendLevelUpEvent({.new_level = 2});
    Manager()->SendAssetAquiredEvent(Asset::One(Asset::ASSET_TYPE::BUILDING, "Tower"));
    Manager()->SendAssetLostEvent(Asset::One(Asset::ASSET_TYPE::UNIT, "Archer"));
    Manager()->SendCurrencyReceiveEvent({{}, 5, "SOFT", "Coin", 3, "Market"});
    // Empty arguments still produce all the keys, with zeros and empty strings as values.
    Manager()->SendCurrencySpendEvent({});
    // The end sends two events: "end game" and, as level 0 has not been cleared yet, "game
    // attempt".
    Manager()->SendEndGameEvent({.game_count = 4, .time_limit_reached = true}, COMPLETION_STATUS::FAIL);

    using P = EventParameters;
    const auto currency = [](float balance, const char* type, const char* name, float value, const char* source) {
        return P{{"currency balance", balance},
                 {"currency type", type},
                 {"currency name", name},
                 {"currency value", value},
                 {"source", source}};
    };
    const P ended{{"score", 0.f}, {"status", "FAIL"}, {"death item", ""},          {"completion", 1},
                  {"time", 1.f},  {"game count", 4},  {"time limit reached", true}};
    EXPECT_THAT(
        Got().events,
        ElementsAre(
            IsEvent("start game", P{{"skin name", "NONE"}, {"attempt", 1}, {"retry", 0}}),
            IsEvent("change name", P{{"new name", "Ada"}}), IsEvent("player level up", P{{"new level", 2}}),
            IsEvent("asset acquired", P{{"asset type", "BUILDING"}, {"asset name", "Tower"}, {"asset count", 1}}),
            IsEvent("asset lost", P{{"asset type", "UNIT"}, {"asset name", "Archer"}, {"asset count", 1}}),
            IsEvent("currency receive", currency(5, "SOFT", "Coin", 3, "Market")),
            IsEvent("currency spend", currency(0, "", "", 0, "")), IsEvent("end game", ended),
            IsEvent("game attempt", P{})));
    for (const Sent& event : Got().events) {
        EXPECT_EQ(event.value, 1) << event.key;
        EXPECT_EQ(event.parameters.At("mode"), ParameterValue("new game"));
        EXPECT_EQ(event.parameters.At("level"), ParameterValue(0));
    }
}

TEST_F(GameEventsTest, AStoredReplayCountsForOneStart) {
    // The first start uses up the stored replay, so the second is a new game again.
    Manager()->StoreReplay();
    Manager()->SendStartGameEvent();
    Manager()->SendStartGameEvent();
    EXPECT_EQ(Got().events.at(0).parameters.At("mode"), ParameterValue("play again"));
    EXPECT_EQ(Got().events.at(1).parameters.At("mode"), ParameterValue("new game"));
}

TEST_F(GameEventsTest, AttemptsRetriesAndOccurrencesCarryAcrossRestarts) {
    struct Game {
        COMPLETION_STATUS status;
        int attempt, retry;
        std::vector<std::string> progress;
    };
    // The games share one mode and level, with a restart after each. Until the level is cleared,
    // starts count as attempts: 1, then 2. Game 2 completes it and sends "game reached" as well.
    // From then on the attempt is 0 and starts count as retries: 1, then 2, whether the game is
    // won or lost.
    const Game games[] = {
        {COMPLETION_STATUS::FAIL, 1, 0, {"game attempt"}},
        {COMPLETION_STATUS::COMPLETE, 2, 0, {"game attempt", "game reached"}},
        {COMPLETION_STATUS::FAIL, 0, 1, {"game retry"}},
        {COMPLETION_STATUS::COMPLETE, 0, 2, {"game retry"}},
    };
    int played = 0;
    for (const auto& [status, attempt, retry, progress] : games) {
        SCOPED_TRACE(++played);
        Manager()->SendStartGameEvent();
        const EventParameters started = Take().at(0).parameters;
        EXPECT_EQ(started.At("attempt"), ParameterValue(attempt));
        EXPECT_EQ(started.At("retry"), ParameterValue(retry));
        EXPECT_EQ(started.At("occurence"), ParameterValue(played));

        Manager()->SendEndGameEvent({}, status);
        EXPECT_EQ(Got().events.at(0).parameters.At("occurence"), ParameterValue(played));
        // Takes away "end game", so that what is left is the progress events alone.
        Got().events.erase(Got().events.begin());
        EXPECT_EQ(Got().Keys(), progress);
        // "game attempt" carries the attempt number as its value, 1 and then 2, while "game retry"
        // carries 1 both times.
        EXPECT_EQ(Got().events.at(0).value, std::max(attempt, 1));
        // Properties are recorded anew in each run, so this one is present in the run that first
        // cleared the level and not in later ones.
        EXPECT_EQ(Got().properties.Contains("game reached"), played == 2);
        // Amplitude gets the start and the end of a game but none of the progress events.
        EXPECT_THAT(Amplitude::Got().Keys(), ElementsAre("start game", "end game"));
        NextRun();
    }
    // Retries are kept under mode and level joined, "new game" and 0, while the other two counters
    // use the mode alone. Clearing the level put the attempts back to 0.
    EXPECT_THAT(Preferences::GetString(HyperCasualGameEvents::CACHE_KEY),
                HasSubstr(R"({"numberOfRetries":{"new game0":2},"lastStageCleared":{"new game":0},)"
                          R"("numberOfAttempt":{"new game":0}})"));
}

TEST_F(GameEventsTest, CountersOfTheWrongShapeStartAfresh) {
    // The list and the string where objects belong are ignored, and the well-formed attempts are
    // still read. That counter is already at the largest `int` and must stay there instead of
    // overflowing.
    Preferences::SetString(HyperCasualGameEvents::CACHE_KEY, R"({"lifetime": -1, "date": 0, "data": [
        {"numberOfRetries": [1], "lastStageCleared": "x", "numberOfAttempt": {"race": 2147483647}}]})");
    // The event's own "retry" of 0 wins over the caller's 9, and the unknown "track" is passed
    // along.
    HyperCasualGameEvents::StartGame("race", 2, "red", {{"retry", 9}, {"track", "ice"}});
    EXPECT_EQ(Take().at(0).Own(),
              (EventParameters{{"skin name", "red"}, {"attempt", INT_MAX}, {"retry", 0}, {"track", "ice"}}));
    // The caller's "score" of 5 gives way to the event's own -1 in the same manner.
    HyperCasualGameEvents::EndGameFailed(std::nullopt, 40, {{"score", 5.f}});
    EXPECT_EQ(Take().at(0).Own(),
              (EventParameters{
                  {"score", -1.f}, {"status", "FAIL"}, {"death item", "NONE"}, {"completion", 40}, {"time", 0.f}}));
}

TEST_F(GameEventsTest, AnEndWithoutAStartIsSentAndThenOnlyWarns) {
    Manager()->debug = true;
    // No game is open, so "end game" goes out without a progress event, a warning is logged and no
    // counters are stored.
    Manager()->SendEndGameEvent({.game_count = 1}, COMPLETION_STATUS::COMPLETE);
    EXPECT_THAT(Logged(), Contains(R"([Analytics] endGame : {"game_count":1,"time_limit_reached":false})"));
    EXPECT_THAT(Got().Keys(), ElementsAre("end game"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("none was started")));
    EXPECT_FALSE(Preferences::HasKey(HyperCasualGameEvents::CACHE_KEY));
}

TEST_F(GameEventsTest, WithoutACenterTheAdapterOnlyWarns) {
    Restart();
    Manager()->StoreReplay();
    Manager()->SendStartGameEvent();
    Manager()->SendLevelUpEvent({});
    Manager()->SendOpenMenuEvent({});
    // The start uses up the replay even though its event cannot be sent. Otherwise a later game
    // would wrongly count as a replay.
    EXPECT_FALSE(Manager()->fromReplay);
    // One warning for each of the three sends; `StoreReplay` gives none.
    EXPECT_EQ(TakeProblems().size(), 3u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(GameEventsTest, ChangesAreBatchedForEachCurrencyAndDirection) {
    const auto summary = [] {
        std::vector<std::string> lines;
        for (const Sent& event : Take()) {
            std::string line = event.key;
            for (const auto& [key, value] : event.Own()) line += " " + ParameterText(value);
            lines.push_back(line);
        }
        return lines;
    };
    auto reporter = std::make_unique<CurrencyReporter>();
    // Opens the batch for Coin received. It will be sent about two seconds later with the balance
    // and source of this first change.
    reporter->Received(Manager(), {{}, 2.5f, "SOFT", "Coin", 1.25f, "Market"});
    Advance(1);
    // Same currency, other direction: this opens a batch of its own with its own two seconds, as
    // does Wood below.
    reporter->Spent(Manager(), {{}, 4, "SOFT", "Coin", 3, "Barracks"});
    reporter->Received(Manager(), {{}, 0, "RESOURCE", "Wood", 1, "Tree"});
    // Time at scale 0 does not count towards the wait. The five seconds here would otherwise send
    // all three batches.
    Time::SetScale(0);
    Advance(5);
    Time::SetScale(1);
    Advance(0.9);
    // At 1.9 s of scaled time this still joins the first batch.
    reporter->Received(Manager(), {{}, 1, "SOFT", "Coin", 2.25f, "Chest"});
    EXPECT_THAT(summary(), IsEmpty());
    Advance(0.2);
    // 1.25 + 2.25 is 3.5, sent as 4, and the first balance of 2.5 is sent as 2: halves go to the
    // even number. The later balance of 1 and the source "Chest" are not used.
    EXPECT_THAT(summary(), ElementsAre("currency receive 2 SOFT Coin 4 Market"));

    // The first Coin batch has gone, so this opens a new one, with its own balance and source.
    reporter->Received(Manager(), {{}, 6, "SOFT", "Coin", 7, "Late"});
    // Batches still waiting must outlive the reporter: all three arrive after it is destroyed.
    reporter.reset();
    Advance(2.2);
    EXPECT_THAT(summary(),
                ElementsAre("currency spend 4 SOFT Coin 3 Barracks", "currency receive 0 RESOURCE Wood 1 Tree",
                            "currency receive 6 SOFT Coin 7 Late"));
}

TEST_F(GameEventsTest, TheFirstMenuOfARunCountsASessionAndEachClosesTheLast) {
    CommonEvents::OpenMenu("home");
    // The session count still reaches 2 in the next run, so it does not depend on the data cache.
    DataCache::RemoveAll();
    NextRun();
    Device::SetReachability(NetworkReachability::CARRIER_DATA_NETWORK);
    Manager()->SendOpenMenuEvent({.menu_name = "shop"});
    // Six steps of 0.25 s keep "shop" open for 1.5 s, which becomes both the "time" and the value
    // of its close event.
    Step(6, 0.25);
    // A second menu in the same run closes the first and sends neither reachability nor a session
    // again.
    CommonEvents::OpenMenu("settings");

    using P = EventParameters;
    ASSERT_THAT(Got().events,
                ElementsAre(IsEvent("reachability", P{{"status", "ReachableViaCarrierDataNetwork"}}),
                            IsEvent("session count", P{}), IsEvent("open menu", P{{"custom menu", "shop"}}),
                            IsEvent("close menu", P{{"custom menu", "shop"}, {"time", 1.5f}}),
                            IsEvent("open menu", P{{"custom menu", "settings"}})));
    EXPECT_EQ(Got().events[1].value, 2);
    EXPECT_EQ(Got().events[3].value, 1.5f);
    // The caller's menu is moved to "custom menu", and the reserved "menu" holds the center's own
    // record, already the new one.
    EXPECT_EQ(Got().events[4].parameters.At("menu"), ParameterValue("settings"));
    EXPECT_EQ(Got().properties.At("session count"), ParameterValue(2));
    EXPECT_THAT(Amplitude::Got().Named("session count"), IsEmpty());
}

TEST_F(GameEventsTest, PopupsAndTheShopUseTheStandardWords) {
    PopupEvents::ShowRatingPopUp("home");
    ShopEvents::ResourcesSpent("gems", 3, "hat", "h1");
    ShopEvents::TryBuy("hat");
    ShopEvents::Bought("hat");
    ShopEvents::FailBuy("hat", "poor");
    ShopEvents::UnlockSkin("red");
    using P = EventParameters;
    const P spent{{"resource type", "gems"}, {"amount", 3.f}, {"item type", "hat"}, {"item id", "h1"}};
    EXPECT_THAT(Got().events, ElementsAre(IsEvent("show popup", P{{"popup", "rating"}, {"location", "home"}}),
                                          IsEvent("resources spent", spent), IsEvent("try buy", P{{"item", "hat"}}),
                                          IsEvent("buy", P{{"item", "hat"}}),
                                          IsEvent("error buy", P{{"item", "hat"}, {"reason", "poor"}}),
                                          IsEvent("unlock", P{{"type", "skin"}, {"skin name", "red"}})));
}

TEST_F(GameEventsTest, TheTrackerReportsEachContextWhenTheNextBegins) {
    const auto report = [](const char* context, const char* fps, const char* frames, std::array<const char*, 4> rates) {
        return IsEvent("game performance", EventParameters{{"context", context},
                                                           {"avg fps", fps},
                                                           {"frame count", frames},
                                                           {"very slow frame rate", rates[0]},
                                                           {"slow frame rate", rates[1]},
                                                           {"regular frame rate", rates[2]},
                                                           {"fast frame rate", rates[3]}});
    };
    GamePerformanceTracker::SetNewContext("InGame");
    Step(120, 0.01);
    Step(30, 0.05);
    // Adds time without a frame: 1.2 + 1.5 + 0.3 is 3 s, and 150 frames in 3 s give 50 fps. Of the
    // 150, the 30 at 0.05 s are the slow share, 0.2, and the 120 at 0.01 s the fast one, 0.8.
    GetEngine().SkipTime(0.3);
    GamePerformanceTracker::SetNewContext("Empty");
    // "Empty" ends with no frames and no time, and must report zeros, not the result of a division
    // by zero.
    GamePerformanceTracker::SetNewContext("Edges");
    // Frame times on or near the limits between the classes, and one that is not a number. It
    // still counts as a frame, so the five shares of 0.2 add up to 1.
    for (const float seconds : {1.f / 60, 0.04f, 0.0400001f, 1.f / 15, NAN}) GamePerformanceTracker::OnUpdate(seconds);
    // Five frames over these 2 s give 2.5 fps: the average comes from elapsed time, not from the
    // frame times passed in.
    GetEngine().SkipTime(2);
    // A context is reported when the next one begins, so this call sends "Edges" while "Last"
    // itself stays unsent.
    GamePerformanceTracker::SetNewContext("Last");

    EXPECT_THAT(Got().events, ElementsAre(report("InGame", "50", "150", {"0", "0.2", "0", "0.8"}),
                                          report("Empty", "0", "0", {"0", "0", "0", "0"}),
                                          report("Edges", "2.5", "5", {"0.2", "0.4", "0.2", "0.2"})));
    EXPECT_EQ(Scenes::Kept().Roots().back()->Name(), "GamePerformanceTracker");
}

// Registers the game's full analytics types with no recorder and no configuration defined, so
// outcomes have to be read from the preferences and the log.
class ShippedAnalyticsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterBackendTypes(types);
        RegisterAnalyticsTypes(types);
    }
};

TEST_F(ShippedAnalyticsTest, AGameWithoutSettingsLogsNoWarning) {
    StartAnalyticsCenter();
    Manager()->SendStartGameEvent();
    Advance(1);
    Manager()->SendEndGameEvent({}, COMPLETION_STATUS::COMPLETE);
    // Gives delayed work half a minute to run, so that a late warning would be seen too.
    Advance(30);
    // No provider records here, so the stored count is the evidence that the completed game went
    // through the center.
    EXPECT_EQ(Preferences::GetInt("event_occurence_game reached"), 1);
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

}  // namespace
}  // namespace analytics
