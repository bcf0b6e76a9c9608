/*
 * Follows the logger over several runs of the game, with a loopback server as the log service. A
 * run begins by starting the cache, setting the address and the tester answer, and creating the
 * logger; a restart ends it, and the next run finds the stored sessions. The list of session ids
 * lies in DataSave and the lines of each session in DataCache, so many tests check that the two
 * agree. Sessions leave the store when they are uploaded or when a limit on their number or size
 * drops them.
 */
#include "backend/backoffice/online_logger.h"

#include <fstream>
#include <numeric>

#include "backend/loader/data_save.h"
#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Request = LoopbackServer::Request;

class OnlineLoggerTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Start(true);
    }

    // The address and the tester answer must be set before the logger is created, since creating
    // it starts the recording and the upload of earlier sessions. Tests call this again after each
    // Restart.
    void Start(bool tester) {
        DataCache::OnStartUp();
        Settings::Current().backend.logUploadUrl = server.Url("/");
        TarvexerChecker::SetAnswer(tester);
        OnlineLogger::InstantiateOnGameStart();
    }

    /// A tester's run without a log service, so that every session stays on the device.
    void StartOffline() {
        DataCache::OnStartUp();
        Settings::Current().backend.logUploadUrl.clear();
        TarvexerChecker::SetAnswer(true);
        OnlineLogger::InstantiateOnGameStart();
    }

    /// The bytes that this process has handed to the system to write, to any file.
    static std::int64_t BytesWritten() {
        // Linux keeps this count for the process. The file is pairs of a name and a number, read
        // until "wchar:" is met. If it can't be read the result is -1 both before and after, the
        // difference is 0, and the test that measures stops at its own check for that.
        std::ifstream io("/proc/self/io");
        for (std::string name; io >> name;) {
            std::int64_t value = 0;
            io >> value;
            if (name == "wchar:") return value;
        }
        return -1;
    }

    static std::vector<std::int64_t> Ids() {
        return DataSave::Get<std::vector<std::int64_t>>(OnlineLogger::idStoreKey, {});
    }

    /// The "logs" of each upload, parsed.
    std::vector<JSONArrayPtr> Uploads() {
        std::vector<JSONArrayPtr> uploads;
        for (const Request& request : server.Requests("/api/public/logs/save")) {
            uploads.push_back(JSON::Parse(request.Field("logs").value_or(""))->AsArray());
        }
        return uploads;
    }

    LoopbackServer server;
};

TEST_F(OnlineLoggerTest, ATestersSessionIsUploadedAtTheNextStart) {
    Log::Info("hello");
    Log::Warning("careful");
    // The time stamp is also the id of the session. It is taken now, because after the restart
    // Instance gives the logger of the new run.
    const std::int64_t session = OnlineLogger::Instance().sessionTimeStamp;
    const JSONObjectPtr stored = OnlineLogger::Instance().GetCurrentLogsObject();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored["keepSession"].ToBool()) << "a warning does not flag it";
    ASSERT_EQ(stored["logs"]->Count(), 2);
    const JSON record = stored["logs"][0];
    // The order of the keys is checked too, not only their presence.
    EXPECT_EQ(record->AsObject()->Keys(), (std::vector<std::string>{"log", "deviceId", "deviceName", "service", "date",
                                                                    "type", "logType", "stackTrace", "env"}));
    EXPECT_EQ(record["log"].ToText(), "hello");
    EXPECT_EQ(record["logType"].ToText(), "log");
    EXPECT_EQ(record["date"].ToText(), "2025-06-01T00:00:00.0000000Z");
    EXPECT_EQ(stored["logs"][1]["logType"].ToText(), "warning");
    TakeProblems();

    server.Route("/*", {.body = "{}"});
    GetEngine().SkipTime(5);
    Restart();
    Start(true);
    // Nothing here asks for the upload: the start of the second run sends what the first one left.
    // Both lines go in one request.
    ASSERT_TRUE(Await([&] { return Uploads().size() == 1; }));
    EXPECT_EQ(Uploads()[0]->Count(), 2);
    EXPECT_EQ(Uploads()[0][0]["log"].ToText(), "hello");
    // The server has the upload; its answer may still be on its way back.
    EXPECT_TRUE(Await([&] { return !OnlineLogger::TryGetSavedLogsSession(session); }));
    EXPECT_THAT(Ids(), ElementsAre(OnlineLogger::Instance().sessionTimeStamp));
    // The success message is itself a stored line, the only one of the new session.
    const JSONObjectPtr now = OnlineLogger::Instance().GetCurrentLogsObject();
    EXPECT_THAT(now["logs"][0]["log"].ToText(), HasSubstr("sent with success"));
    EXPECT_EQ(now["logs"]->Count(), 1) << "storing a line logs nothing that is stored in turn";
}

// The first run is a tester's, from SetUp, and leaves a flagged session behind. The two player
// runs after it must neither add a session nor send the one that is waiting.
TEST_F(OnlineLoggerTest, APlayerIsNeverRecordedNorUploaded) {
    Log::Error("boom");
    TakeProblems();
    EXPECT_TRUE(OnlineLogger::Instance().GetCurrentLogsObject()["keepSession"].ToBool()) << "an error flags it";
    Restart();
    Start(false);
    Log::Info("player line");
    Step(5);
    Restart();
    Start(false);
    Step(5);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Ids().size(), 1u) << "only the tester's session";
    EXPECT_FALSE(OnlineLogger::Instance().active);
}

TEST_F(OnlineLoggerTest, OnlyTheTenNewestUnflaggedSessionsAreKept) {
    OnlineLogger& logger = OnlineLogger::Instance();
    std::vector<std::int64_t> ids;
    // Thirteen sessions, of which only 0 is flagged. Of the twelve others the ten newest stay, 3
    // to 12, so 1 and 2 go. With the flagged one that makes eleven.
    for (std::int64_t id = 0; id <= 12; ++id) {
        DataCache::CacheJSONObject(OnlineLogger::cachedLogsKey + std::to_string(id),
                                   JSONObject::Create({{"keepSession", id == 0}, {"logs", JSONArray::Create()}}), -1,
                                   TIME_UNIT::Milliseconds);
        ids.push_back(id);
    }
    ids.push_back(99);  // an id without an entry
    // Replaces the whole list. The id 99 has no entry in the cache and must disappear from it,
    // although it is the highest.
    DataSave::Set(OnlineLogger::idStoreKey, ids);
    server.Route("/*", {.status = 500});

    logger.HandleLogsLimit();
    EXPECT_THAT(Ids(), ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)) << "the flagged first one stays";
    logger.UploadSavedLogs();
    // Waits for all eleven answers and not just the requests; the step after it gives the logger a
    // frame to handle the failures before they are counted.
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 11 && Http::InFlight() == 0; }));
    Step();
    EXPECT_EQ(Ids().size(), 11u) << "a failed upload keeps its session";
    const std::vector<std::string> problems = TakeProblems();
    ASSERT_EQ(problems.size(), 11u);
    EXPECT_THAT(problems, Contains(StartsWith("[Online Logger] Failed to send log with id 12 to " + server.Url("/"))));
}

TEST_F(OnlineLoggerTest, WithoutAnAddressNothingIsSent) {
    Log::Info("kept");
    Restart();
    Settings::Current().backend.logUploadUrl.clear();
    DataCache::OnStartUp();
    TarvexerChecker::SetAnswer(true);
    OnlineLogger::InstantiateOnGameStart();
    Step(3);
    // The earlier session stays listed next to the one of this run, as nothing could be sent.
    EXPECT_EQ(Ids().size(), 2u);
    // Starts as true, so that a false below proves that the listener was called, and before
    // SendLogsRequest returned.
    bool sent = true;
    OnlineLogger::Instance().LogsSent.AddListener([&](const JSONObjectPtr&, bool success) { sent = success; });
    OnlineLogger::Instance().SendLogsRequest(OnlineLogger::FormatLogsRequest(JSONArray::Create()), 1);
    EXPECT_FALSE(sent);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("backend.logUploadUrl")));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OnlineLoggerTest, ALineCostsTheSameAtTheTenThousandthAsAtTheFirst) {
    // Ends the run from SetUp, which had a log service, so that no upload adds to the bytes
    // measured.
    Restart();
    StartOffline();
    constexpr int LINES = 10'000;
    constexpr int BLOCK = 1000;
    const std::string text(100, 'e');
    std::vector<std::int64_t> written;  // by each block of lines
    for (int block = 0; block < LINES / BLOCK; ++block) {
        const std::int64_t before = BytesWritten();
        for (int i = 0; i < BLOCK; ++i) {
            Log::Error(fmt::format("{} {}", text, block * BLOCK + i));
            // Steps inside the measured block let the waiting lines be written out there, so their
            // cost counts for the block that logged them.
            if (i % 100 == 99) Step(1, 0.25);  // a few thousand errors a second, as a broken content logs them
        }
        written.push_back(BytesWritten() - before);
    }
    TakeProblems();
    const JSONObjectPtr stored = OnlineLogger::Instance().GetCurrentLogsObject();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored["logs"]->Count(), LINES);
    EXPECT_EQ(stored["logs"][LINES - 1]["log"].ToText(), fmt::format("{} {}", text, LINES - 1));
    const auto sessionBytes = static_cast<std::int64_t>(stored["logs"]->ToString().size());
    // A count that can't be read gives 0 here, and the comparison below would mean nothing.
    ASSERT_GT(written.front(), 0) << "the count of bytes written is needed";

    // Every block writes about the same, and all of them together a small multiple of what the session holds.
    EXPECT_LT(written.back(), 2 * written.front()) << testing::PrintToString(written);
    EXPECT_LT(std::accumulate(written.begin(), written.end(), std::int64_t{0}), 8 * sessionBytes)
        << testing::PrintToString(written);
}

TEST_F(OnlineLoggerTest, AtMostASecondOfLinesWaitsAndNothingOlderIsLostToAQuitOrACrash) {
    Restart();
    StartOffline();
    const std::int64_t first = OnlineLogger::Instance().sessionTimeStamp;
    // Reads the session from the store at each call, so it shows what is written by then and not
    // what still waits in memory. A missing session gives an empty list.
    const auto stored = [](std::int64_t id) {
        std::vector<std::string> lines;
        if (const JSONObjectPtr session = OnlineLogger::TryGetSavedLogsSession(id)) {
            for (const JSON& record : session["logs"]->Children()) lines.push_back(record["log"].ToText());
        }
        return lines;
    };
    Log::Info("at once");
    Log::Info("within the second");
    EXPECT_THAT(stored(first), ElementsAre("at once")) << "the first line makes the entry";
    // Just over the second that a line may wait, so the second line is now stored.
    Advance(1.1);
    EXPECT_THAT(stored(first), ElementsAre("at once", "within the second"));
    Log::Info("lost to the crash");
    // The run ends without a proper quit, so the line logged just before is lost while the two
    // already written are still there.
    KillAndRestart();
    StartOffline();
    EXPECT_THAT(stored(first), ElementsAre("at once", "within the second"));

    const std::int64_t second = OnlineLogger::Instance().sessionTimeStamp;
    Log::Info("before quitting");
    Log::Error("just before quitting");
    // This restart is an ordinary quit, which must write the waiting lines first. No time has
    // passed since they were logged.
    Restart();
    StartOffline();
    EXPECT_THAT(stored(second), ElementsAre("before quitting", "just before quitting"));
    EXPECT_TRUE(OnlineLogger::TryGetSavedLogsSession(second)["keepSession"].ToBool());
    TakeProblems();
}

TEST_F(OnlineLoggerTest, FiftyKeptSessionsNeverLeaveMoreThanTheBound) {
    // Begins with the session from SetUp, the oldest, so it is the one named by the dropping
    // message at the end.
    std::vector<std::int64_t> sessions{OnlineLogger::Instance().sessionTimeStamp};
    for (int run = 0; run < 50; ++run) {
        Restart();
        GetEngine().SkipTime(1);
        StartOffline();
        sessions.push_back(OnlineLogger::Instance().sessionTimeStamp);
        Log::Error(fmt::format("run {} failed", run));  // flagged: kept until uploaded, or dropped by the bound
        // The later runs log a lot, so that the size and not the number bounds them.
        const int lines = run < 30 ? 10 : 1000;
        for (int i = 0; i < lines; ++i) Log::Info(std::string(1000, 'x'));
        // Lets the waiting lines reach the store, so that the sizes below include all that this
        // run logged.
        Advance(1.1);

        const std::vector<std::int64_t> ids = Ids();
        EXPECT_LE(ids.size(), static_cast<std::size_t>(OnlineLogger::keptSessionsLimit)) << run;
        std::size_t bytes = 0;
        for (const std::int64_t id : ids) {
            const JSONObjectPtr session = OnlineLogger::TryGetSavedLogsSession(id);
            // Dropping a session must take away both its id and its lines; an id left alone would
            // show here.
            ASSERT_TRUE(session) << "an id without its session";
            bytes += session["logs"]->ToString().size();
        }
        EXPECT_LE(bytes, OnlineLogger::keptBytesLimit) << run;
        // The oldest go first: what is kept is the newest runs.
        EXPECT_TRUE(std::equal(ids.rbegin(), ids.rend(), sessions.rbegin())) << run;
    }
    EXPECT_THAT(TakeProblems(),
                Contains(StartsWith("[Online Logger] Dropped the session " + std::to_string(sessions.front()))));
}

}  // namespace
}  // namespace backend
