/*
 * Plays the game against a loopback PubSub server and checks what arrives when that server
 * answers, fails or holds its requests. The fixture writes settings for its own server before the
 * test body, and the tests then read back the messages, faults and token count that the server
 * gathered. The outage test launches twice within one fixture, so the second run can deliver what
 * the first could not. The hanging-server test builds its engine itself, because it has to count
 * single frames.
 */
#include "app/launch.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_flow.h"
#include "tests/app/whole_game_test.h"
#include "tests/support/pubsub_server.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Message = PubSubServer::Message;

/// The keys that every record of the own analytics carries.
const std::vector<std::string> RECORD_KEYS{"name",
                                           "value",
                                           "platform",
                                           "app_slug",
                                           "user_id",
                                           "session_id",
                                           "session_number",
                                           "session_play_time",
                                           "total_play_time",
                                           "app_version",
                                           "app_build",
                                           "analytics_center_version",
                                           "tarvalytics_version",
                                           "pubsub_wrapper_version",
                                           "batch_id",
                                           "id",
                                           "client_ts"};

// Asks only whether the keys are present: an empty value passes, and so do attributes beyond
// these.
bool HasRecordKeys(const Message& message) {
    return std::ranges::all_of(RECORD_KEYS, [&](const std::string& key) { return message.attributes.contains(key); });
}

/// The names of the events of one session, in order of arrival.
std::vector<std::string> NamesOfSession(const std::vector<Message>& events, const std::string& session) {
    std::vector<std::string> names;
    for (const Message& event : events) {
        // The server can hold events of several sessions, as it does after a replay, so order
        // means something only within one.
        if (event.At("session_id") == session) names.push_back(event.At("name"));
    }
    return names;
}

class AnalyticsDeliveryTest : public WholeGameTest {
protected:
    void SetUp() override { settingsFile = google.WriteSettingsFile(data.Path() / "settings"); }

    /// Plays a whole match, stays on the game-over screen, and quits as the game does.
    void PlayAMatch(std::uint64_t seed) {
        Launch(seed, PlayerKind::ACTIVE);
        series->Begin();
        series->Play();
        series->WatchTheEnd();
        run->Quit();
    }

    // GoogleTest builds a new fixture for each test, so the counts of tokens and faults start
    // afresh.
    PubSubServer google;
};

TEST_F(AnalyticsDeliveryTest, AWholeMatchReachesPubSubWithTheRecordsKeysAndTheSnapshots) {
    PlayAMatch(3);
    const std::vector<Message> events = google.Messages("user_event");
    ASSERT_THAT(events, Not(IsEmpty()));
    const std::string session = events.front().At("session_id");
    const std::vector<std::string> names = NamesOfSession(events, session);
    // A missing name gives names.size(), which is above every real position. Without "end game"
    // the comparison with "start game" would still hold, so the superset check is what catches its
    // absence.
    const auto at = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_THAT(names, IsSupersetOf({"session start", "start game", "end game"}));
    EXPECT_LT(at("session start"), at("start game"));
    EXPECT_LT(at("start game"), at("end game"));
    EXPECT_THAT(events, Each(testing::Truly(HasRecordKeys)));
    EXPECT_EQ(events.front().At("app_slug"), "towerhaul");

    const std::vector<Message> snapshots = google.Messages("user_property");
    ASSERT_THAT(snapshots, Not(IsEmpty()));
    EXPECT_EQ(snapshots.front().At("user_id"), events.front().At("user_id"));
    EXPECT_THAT(google.Faults(), IsEmpty());
    EXPECT_EQ(google.Unauthorised(), 0);
    EXPECT_EQ(google.TokensIssued(), 1);
}

TEST_F(AnalyticsDeliveryTest, AMatchPlayedWhilePubSubIsDownArrivesInTheNextRun) {
    google.SetFailing(true);
    PlayAMatch(4);
    EXPECT_THAT(problems, Contains(HasSubstr("GetAccessToken failed : ")));
    problems.clear();
    // Nothing may have slipped through during the outage, or the events found below would not
    // prove a replay.
    EXPECT_THAT(google.Messages(), IsEmpty());

    google.SetFailing(false);
    Launch(5, PlayerKind::IDLE);
    // Home, for as long as the replay takes.
    const auto replayed = [&] { return std::ranges::count(google.EventNames(), "user event batch retry succeed") > 0; };
    for (int second = 0; second < 60 && !replayed(); ++second) Wait(1);
    const std::vector<Message> events = google.Messages("user_event");
    ASSERT_THAT(events, Not(IsEmpty()));
    // The second run sends events of its own, so the first run's session is found by its number,
    // which arrives as text.
    const auto firstRun =
        std::ranges::find_if(events, [](const Message& event) { return event.At("session_number") == "1"; });
    ASSERT_NE(firstRun, events.end());
    const std::vector<std::string> names = NamesOfSession(events, firstRun->At("session_id"));
    EXPECT_THAT(names, IsSupersetOf({"session start", "start game", "end game", "lose focus"}));
    EXPECT_THAT(google.EventNames(), Contains("user event batch retry succeed"));
}

TEST_F(AnalyticsDeliveryTest, AServerThatHangsHoldsUpNeitherTheHomeScreenNorAFrame) {
    google.Http().Hold();
    Settings settings = Settings::Load(settingsFile);
    settings.location = {.ipUrl = google.Http().Url("/ip"), .locationUrl = google.Http().Url("/json.gp?ip=")};
    EngineOptions options = app::Options{.dataDir = data.Path(), .seed = 6}.ForEngine({});
    options.virtualClock = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    options.logToStandardError = false;
    // Counted outside the engine's scope to be read after it. The loop needs both the home screen
    // and more than 120 frames: home at frame 50 stops it at 121, home at 180 stops it at 180, and
    // no home at all stops it at 600, which fails the limit of 200 below.
    int frames = 0;
    {
        Engine engine(options);
        app::StartGame(engine, settings, app::Audience::PLAYERS);
        const auto atHome = [] {
            const Ref<GameFlow> flow = GameFlow::Instance();
            return flow && flow->CurrentState() && flow->CurrentState()->Id() == GameStates::Home &&
                   FindSceneObject("PlayButton");
        };
        // A frame that waited for the server would never come back while it holds every request.
        for (; frames < 600 && !(atHome() && frames > 120); ++frames) engine.RunFrame(FRAME_SECONDS);
        EXPECT_TRUE(atHome());
        EXPECT_GT(Http::InFlight(), 0) << "the server still holds them";
        engine.Quit();
    }
    // Released only after the engine is gone, so quitting and tearing down are also done while the
    // requests hang.
    google.Http().Release();
    EXPECT_LT(frames, 200);
}

}  // namespace
}  // namespace playtest
