/*
 * Checks how `AnalyticsCenter` stamps, normalises, holds and routes events, properties and
 * transactions, using three recording providers with separate names. Calls made before `Init` are
 * kept and go out as time advances after it, so most cases call `Start` first and then look at
 * what each provider got. `Got` gives the recording of one provider, and its `ready` and `throws`
 * switches make that provider slow or broken. Warnings and errors are collected with
 * `TakeProblems`, and occurrence counts are read from the preferences.
 */
#include "analytics/center/analytics_center.h"

#include "analytics/center/event_parameters_keys.h"
#include "analytics/center/register_types.h"
#include "engine/system/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_provider.h"

namespace analytics {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

struct AlphaName {
    static constexpr std::string_view NAME = "Alpha";
};
struct OwnName {
    static constexpr std::string_view NAME = "OurTarvalytics";
};
struct AdsName {
    static constexpr std::string_view NAME = "Ads";
};
using Alpha = RecordingProvider<AlphaName>;
using Own = RecordingProvider<OwnName>;
using Ads = RecordingProvider<AdsName>;

class AnalyticsCenterTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterCenterTypes(types);
        // The cases rely on Ads taking its turn before Alpha, and Alpha before OurTarvalytics,
        // though they are registered the other way round.
        Own::Register(types);
        Alpha::Register(types);
        Ads::Register(types);
        // Ads is listed with game play off, so game play events must not reach it. Alpha and
        // OurTarvalytics have no entry here and still get them.
        ListTemplates(R"({"type": "AdsConfig", "useForGamePlay": false, "useForUA": true})");
    }

    static void ListTemplates(std::string_view templates) {
        // The doubled braces are `fmt` escapes for literal ones; the single pair takes the
        // templates, which are already joined by commas.
        Content::Define("Analytics/AnalyticsConfig",
                        fmt::format(R"({{"type": "AnalyticsProviderConfig", "configurations": [{}]}})", templates));
    }

    void Start() {
        EXPECT_EQ(center.Init(), ServiceStatus::SUCCESS);
        // `Init` returns before providers receive anything, so the half second lets them start.
        Advance(0.5);
    }

    AnalyticsCenter center;
};

TEST_F(AnalyticsCenterTest, EventsFromBeforeStartUpArriveInOrderWithTheirOwnStamps) {
    // 3661.25 seconds are 1 h 1 min 1.25 s, which gives the stamp 01:01:01.2500. Two steps of 0.25
    // s put the second event at 01:01:01.7500, although both are delivered more than five seconds
    // later.
    GetEngine().SkipTime(3661.25);
    center.SendGamePlayEvent("first", 2.5f);
    Step(2, 0.25);
    // The menu is read when an event is sent, not when it is delivered: "second" keeps "shop" even
    // though "settings" is open by the time the center starts.
    center.lastOpenedMenuName = "shop";
    center.SendGamePlayEvent("second");
    center.lastOpenedMenuName = "settings";
    Advance(5);
    center.Init();
    center.SendGamePlayEvent("first");
    EXPECT_THAT(Alpha::Got().events, IsEmpty());
    Advance(0.5);

    const std::vector<Recording::Sent>& events = Alpha::Got().events;
    ASSERT_THAT(Alpha::Got().Keys(), ElementsAre("first", "second", "first"));
    EXPECT_EQ(events[0].value, 2.5f);
    EXPECT_THAT(events[0].parameters.Keys(), ElementsAre("id", "date", "client ts", "occurence"));
    EXPECT_EQ(events[0].parameters.At("date"), ParameterValue("2025-06-01T01:01:01.2500"));
    // The stamp counts ten-thousandths of a second since 1970: 1748739661.25 s becomes
    // 17487396612500.
    EXPECT_EQ(events[0].parameters.At("client ts"), ParameterValue("17487396612500"));
    EXPECT_THAT(ParameterText(events[0].parameters.At("id")), MatchesRegex("[0-9]{1,10}_[0-9a-f]{32}"));
    EXPECT_EQ(events[1].parameters.At("date"), ParameterValue("2025-06-01T01:01:01.7500"));
    EXPECT_EQ(events[1].parameters.At("menu"), ParameterValue("shop"));
    // Occurrences are counted for each key, so "second" in between does not matter and this is
    // number 2 of "first".
    EXPECT_EQ(events[2].parameters.At("occurence"), ParameterValue(2));
    EXPECT_NE(events[2].parameters.At("id"), events[0].parameters.At("id"));
    // The first provider took its parameters for itself, and the second still got them all.
    EXPECT_EQ(Own::Got().events.at(0).parameters, events[0].parameters);
    EXPECT_TRUE(Alpha::Got().consentBeforeInit);
    EXPECT_EQ(Alpha::Got().properties, (EventParameters{{"is Tarvexer", false}}));
}

TEST_F(AnalyticsCenterTest, AProviderThatIsNotReadyHoldsUpOnlyItself) {
    Alpha::Got().ready = false;
    Start();
    const Task<> allReady = center.WaitForAllInits();
    center.SendGamePlayEvent("a");
    center.SendGamePlayEvent("b");
    EXPECT_THAT(Own::Got().Keys(), ElementsAre("a", "b"));
    // Alpha's events wait in order however long it takes, while OurTarvalytics has had its own at
    // once. The task from `WaitForAllInits` stays pending until the slowest provider is ready.
    Advance(10);
    EXPECT_THAT(Alpha::Got().events, IsEmpty());
    EXPECT_TRUE(allReady.IsPending());

    Alpha::Got().ready = true;
    center.SendGamePlayEvent("c");
    Advance(0.5);
    EXPECT_THAT(Alpha::Got().Keys(), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(allReady.IsResolved());
}

TEST_F(AnalyticsCenterTest, AProviderThatThrowsDisturbsNobody) {
    Own::Got().throws = true;
    Start();
    // The broken provider stands first in the list, and Alpha behind it must still get the event.
    center.SendEvent("a", {"OurTarvalytics", "Alpha"});
    EXPECT_THAT(Alpha::Got().Keys(), ElementsAre("a"));
    EXPECT_TRUE(Alpha::Got().config);
    // Its start, the tester property and the event.
    EXPECT_THAT(TakeProblems(), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("OurTarvalytics is broken"))));
}

TEST_F(AnalyticsCenterTest, AfterAResetCallsWaitForTheNextStart) {
    Start();
    // Left in place, these would add "level", "mode" and "menu" to the next event. The four bare
    // keys at the end show that `Reset` cleared them.
    center.lastLevelStarted = 3;
    center.lastModeNameStarted = center.lastOpenedMenuName = "old";
    center.Reset();
    center.SendGamePlayEvent("a");
    Advance(1);
    EXPECT_THAT(Alpha::Got().events, IsEmpty());
    Start();
    EXPECT_THAT(Alpha::Got().events.at(0).parameters.Keys(), ElementsAre("id", "date", "client ts", "occurence"));
}

// Inherits the static `Got` of `RecordingProvider<>`, so it has no recording of its own.
struct GameProvider : RecordingProvider<> {
    static void Describe(Type<GameProvider>& type) { type.Name("Game.Provider").Base<IAnalyticsProvider>(); }
};

TEST_F(AnalyticsCenterTest, TheConfigurationDecidesWhoGetsWhat) {
    GetEngine().Types().Add<GameProvider, RecordingProvider<>::Config>();
    // Of two entries for one type the first counts. The second Ads entry has no flags, which would
    // leave game play on, yet Ads gets "install" and not "play".
    ListTemplates(R"({"type": "AdsConfig", "useForGamePlay": false, "useForUA": true}, {"type": "AdsConfig"},
                 {"type": "AlphaConfig", "name": "alpha"})");
    Start();
    EXPECT_THAT(center.GetAllProviders(),
                ElementsAre("Ads", "LudexEditorProvider", "OurTarvalytics", "Recorder", "alpha"));
    // The provider named in the call is left out of the answer, and so is Ads, which takes no game
    // play events.
    EXPECT_THAT(center.GetGamePlayProviders("Recorder"), ElementsAre("OurTarvalytics", "alpha"));
    center.SendGamePlayEvent("play");
    center.SendUAEvent("install");
    EXPECT_THAT(Own::Got().Keys(), ElementsAre("play"));
    EXPECT_THAT(Ads::Got().Keys(), ElementsAre("install"));
    // Starting ignores the case of a name, and routing does not.
    EXPECT_TRUE(Alpha::Got().config);
    EXPECT_THAT(Alpha::Got().events, IsEmpty());
    EXPECT_FALSE(GameProvider::Got().config);
}

TEST_F(AnalyticsCenterTest, AnEmptyListLosesAnEventButNotAProperty) {
    Start();
    // The event reaches nobody but is counted all the same, under its normalised key "lost one".
    center.SendEvent("Lost_One", {});
    // With an empty list the property still reaches Alpha, though not Ads. Its key keeps capitals
    // and underscore, unlike the key of an event.
    center.SetUserProperty("Game_Reached", 3, {});
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("No providers defined for event with key 'Lost_One', not sending anything!"),
                            HasSubstr("Event lost one couldn't be sent because no provider was given."),
                            HasSubstr("UserProperty Game_Reached:3 was set to an empty list of providers.")));
    EXPECT_EQ(Preferences::GetInt("event_occurence_lost one"), 1);
    EXPECT_THAT(Alpha::Got().events, IsEmpty());
    EXPECT_EQ(Alpha::Got().properties.At("Game_Reached"), ParameterValue(3));
    EXPECT_TRUE(Ads::Got().properties.empty());
}

TEST_F(AnalyticsCenterTest, InitCallBacksRunAtOnceOrAtEveryFlush) {
    int calls = 0;
    const Callback<> count = [&] { ++calls; };
    center.RegisterProvidersInitCallBack("Alpha", count);
    Start();
    center.RegisterProvidersInitCallBack("Alpha", count);
    center.RegisterProvidersInitCallBack("Nobody", count);
    // The two registrations for Alpha, one before the start and one after, add up to one call. The
    // unknown name adds a warning and no call.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("The provider 'Nobody' you registered a CallBack for")));

    Alpha slow;
    // `slow` is a separate object, but it reads the same static recording as the registered Alpha,
    // so this makes it not ready.
    Alpha::Got().ready = false;
    slow.RegisterInitializationCallBack(count);
    slow.RegisterInitializationCallBack(nullptr);
    slow.FlushInitCallBacks();
    slow.FlushInitCallBacks();
    // A flush does not use up the callback: one earlier call and two flushes make 3. The null
    // callback is passed over.
    EXPECT_EQ(calls, 3);
}

TEST_F(AnalyticsCenterTest, KeysAreHarmonisedAndReservedOnesMovedAside) {
    // Each pair holds the parameters as sent and the caller's own ones afterwards. Keys go to
    // lower case, accented letters included, and underscores become spaces, while a value such as
    // "A_b" stays. Reserved keys get the prefix "custom". When "Menu" and "menu" meet, the first
    // one wins. "client_ts" turns into the key of the stamp and loses its value to it. A parameter
    // without a value is dropped, but an empty string is kept.
    const std::pair<EventParameters, EventParameters> cases[] = {
        {{{"Score", 1}, {"player_name", "A_b"}, {"niveau é", 2.5}, {"Élan_Vital", 3}},
         {{"score", 1}, {"player name", "A_b"}, {"niveau é", 2.5}, {"élan vital", 3}}},
        {{{"Level", 7}, {"id", "x"}, {"occurence", 9}},
         {{"custom level", 7}, {"custom id", "x"}, {"custom occurence", 9}}},
        {{{"Menu", "first"}, {"menu", "second"}}, {{"custom menu", "first"}}},
        {{{"client_ts", "mine"}, {"tarvex_device_id", "d"}}, {{"tarvex device id", "d"}}},
        {{{"gone", {}}, {"empty", ""}}, {{"empty", ""}}},
    };
    // Level 0 counts as a started level, so "level" must appear with 0 and not be left out.
    center.lastLevelStarted = 0;
    // Taken by copy, because `NormalizeEvent` rewrites the name and parameters it is given.
    for (auto [parameters, expected] : cases) {
        std::string name = "Game_Event";
        ASSERT_TRUE(center.NormalizeEvent(name, parameters, WallTime(std::chrono::milliseconds(1'000'000'000'025))));
        EXPECT_EQ(name, "game event");
        EXPECT_EQ(Recording::Sent{.parameters = parameters}.Own(), expected);
        EXPECT_EQ(parameters.At("level"), ParameterValue(0));
        EXPECT_EQ(parameters.At("client ts"), ParameterValue("10000000000250"));
    }

    EventParameters parameters{{"custom_id", 1}, {"id", 2}, {"Mode", {}}};
    EventParametersKeys::RenameForbiddenKeys(parameters, EventParametersKeys::eventReservedKeys);
    // Called directly, the renaming uses an underscore. "id" becomes "custom_id" and takes the
    // place of the one already there, so 2 replaces 1.
    EXPECT_EQ(parameters, (EventParameters{{"custom_id", 2}, {"Mode", {}}}));
}

TEST_F(AnalyticsCenterTest, AnEventWithTooManyParametersIsDroppedWithAWarning) {
    Start();
    EventParameters parameters;
    // 64 parameters from the caller still pass; the 65th makes the center drop the whole event,
    // which is then not counted, so the occurrence stays at 1.
    for (int i = 0; i < 64; ++i) parameters.Set(std::to_string(i), i);
    center.SendGamePlayEvent("big", 1, parameters);
    parameters.Set("one more", 0);
    center.SendGamePlayEvent("big", 1, parameters);
    EXPECT_THAT(Alpha::Got().Keys(), ElementsAre("big"));
    EXPECT_EQ(Preferences::GetInt("event_occurence_big"), 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'big'")));
}

TEST_F(AnalyticsCenterTest, AFailedPurchaseIsATransactionForUsAndAnEventForOthers) {
    Start();
    // The event's quantity is the transaction's own 2; the 9 among the extra parameters must not
    // replace it.
    const Transaction failed{PURCHASE_STATUS::FAILED, "funnel", "gems", "EUR", 2, 0.99, {{"quantity", 9}}, "{}"};
    center.SendTransaction(failed);
    EXPECT_THAT(Own::Got().transactions, ElementsAre(failed));
    EXPECT_THAT(Own::Got().events, IsEmpty());
    ASSERT_THAT(Alpha::Got().Keys(), ElementsAre("purchase failed"));
    EXPECT_EQ(Alpha::Got().events[0].Own(), (EventParameters{{"quantity", 2},
                                                             {"product id", "gems"},
                                                             {"unit price", 0.99},
                                                             {"purchasefunnelid", "funnel"},
                                                             {"otherinfos", "{}"}}));
    EXPECT_TRUE(Ads::Got().events.empty() && Ads::Got().transactions.empty());
}

TEST_F(AnalyticsCenterTest, ASucceededPurchaseGoesToEveryProviderInTurn) {
    Start();
    const Transaction bought{.status = PURCHASE_STATUS::SUCCEED, .productId = "gems"};
    // Providers are served one after another, so Alpha, not yet ready, holds up OurTarvalytics
    // behind it, while Ads already has its copy.
    Alpha::Got().ready = false;
    const Task<> sending = center.SendTransaction(bought);
    Advance(1);
    EXPECT_THAT(Ads::Got().transactions, ElementsAre(bought));
    EXPECT_THAT(Own::Got().transactions, IsEmpty());
    Alpha::Got().ready = true;
    Advance(0.2);
    EXPECT_TRUE(sending.IsResolved());
    EXPECT_THAT(Own::Got().transactions, ElementsAre(bought));
    EXPECT_THAT(Alpha::Got().events, IsEmpty());

    Alpha::Got().throws = true;
    // Unlike with events, the error reaches the caller and ends the round: OurTarvalytics, next in
    // turn, still has just the one transaction from before.
    EXPECT_THROW(center.SendTransaction(bought).Result(), Error);
    EXPECT_EQ(Own::Got().transactions.size(), 1u);
}

}  // namespace
}  // namespace analytics
