/*
 * Runs the analytics center against a loopback server that issues tokens and takes publishes, and
 * checks that what is sent arrives with a token or is kept until it can. A typical test starts the
 * center, makes the server, the key file or the network fail, sends, looks at the queue, then
 * mends the fault and waits for the names to arrive. Restarts split a test into runs, and what the
 * next run sends shows what the last one stored. Replies and key work happen off the frame's
 * thread, so tests wait for a condition instead of counting frames. Faults have to be set before
 * the step they are meant to hit, often before Start, which fetches the first token.
 */
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include "analytics/pubsub/pubsub_settings.h"
#include "analytics/pubsub/service_account_key.h"
#include "core/storage/data_cache.h"
#include "engine/async/thread_pool.h"
#include "engine/net/http.h"
#include "engine/system/device.h"
#include "tests/analytics/client/own_analytics_test.h"
#include "tests/support/fifo_guard.h"
#include "tests/support/pool_blocker.h"

namespace analytics {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

/// The names of what a run sent, by the center, before it quit.
std::vector<std::string> SendRound(AnalyticsCenter& center, std::string_view tag, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Tag "early" with a count of 3 gives "early 0", "early 1" and "early 2". Rounds within
        // one test need different tags, or their events could not be told apart.
        names.push_back(fmt::format("{} {}", tag, i));
        // Only hands the event over; whether it gets out before the run ends is up to the caller.
        center.SendGamePlayEvent(names.back(), 1);
    }
    return names;
}

TEST_F(OwnAnalyticsTest, TheAssertionIsSignedAndClaimsWhatTheServerExpects) {
    // Read before Start, so the claim can only be the same second or later. The claims are in
    // seconds, hence the division.
    const std::int64_t now = DataCache::GetTimeStamp() / 1000;
    Start();
    EXPECT_EQ(google.TokensIssued(), 1);
    EXPECT_THAT(google.Faults(), IsEmpty());
    const auto [issuedAt, expiry] = google.LastClaimTimes();
    // The tolerance of 1 covers a second that ticks over between the two readings.
    EXPECT_NEAR(static_cast<double>(issuedAt), static_cast<double>(now), 1);
    EXPECT_EQ(expiry, issuedAt + 3300);
    EXPECT_TRUE(PubSubWrapper::Instance().HasValidToken());
    // The bits 111110 111111 1111 are filled up to 62, 63 and 60, which the URL alphabet writes as
    // "-", "_" and "8". The ordinary alphabet would give "+/8=", so the one example covers both
    // replaced characters and the dropped padding.
    EXPECT_EQ(PubSubWrapper::Base64UrlEncode(std::vector<std::uint8_t>{0xFB, 0xFF}), "-_8");
}

TEST_F(OwnAnalyticsTest, NoSecretReachesTheLogOrTheDataFolder) {
    AnalyticsCenter& center = Start();
    Deliver();
    // Brings the first token near its end, so the next publish fetches a second one and the search
    // below covers a renewal too.
    GetEngine().SkipTime(50 * 60 + 1);
    center.SendGamePlayEvent("with a second token", 1);
    Deliver();
    ASSERT_GE(google.TokensIssued(), 2);
    // Ends the run before the search, so that files written while quitting are read as well.
    Restart();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
        // Key files are passed over; every other regular file is searched as raw bytes, whatever
        // its format.
        if (!entry.is_regular_file() || entry.path().extension() == ".p12") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        SCOPED_TRACE(entry.path().string());
        // A token, the password, and the start of any assertion's header.
        for (const char* secret : {"ya29.", PubSubServer::PASSWORD, "eyU8hFOsVbGBD0Rj"}) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
        }
    }
}

TEST_F(OwnAnalyticsTest, AFailedPublishIsKeptWithoutTheSecretsOfItsAddressAndSentAgainWithThem) {
    // User, password and query key all contain "s3cret", so a single search finds a leak of any of
    // the three.
    google.UseAddressSecrets("user-s3cret:password-s3cret", "key=key-s3cret");
    KillAndRestart();
    const auto holdsASecret = [&] {
        std::ifstream in(DataDir() / "preferences.db", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}}.find("s3cret") != std::string::npos;
    };
    // As earlier versions kept them: whole, and with the path after the query.
    const auto kept = std::make_shared<FailedMessagesDataStore>();
    // Doubled braces are fmt's way to write a single one, so the result is a plain JSON message
    // with the given name.
    const auto body = [](std::string_view name) {
        return fmt::format(R"({{"messages":[{{"attributes":{{"name":"{}","value":"1"}}}}]}})", name);
    };
    // One entry of each older shape is planted straight into the store, past the code that would
    // mask it.
    kept->queue.emplace_back(PubSubSettings::EventsUrl(), body("kept whole"), "whole");
    kept->queue.emplace_back(fmt::format("{}/v1/projects/{}/topics/user_event:publish",
                                         PubSubSettings::Current().PubSubBaseUrl, PubSubServer::PROJECT),
                             body("kept after the query"), "after the query");
    DataCache::SetObject(PubSubWrapper::DATA_STORE_KEY, kept);
    Restart();
    // Proves that the planted secrets did reach the file; otherwise their absence later on would
    // mean nothing.
    ASSERT_TRUE(holdsASecret()) << "premise";

    google.SetFailing(true);
    AnalyticsCenter& center = Start();
    center.SendGamePlayEvent("failed once", 1);
    Deliver();
    Restart();
    // The run in between has to clean both the old entries and the one it queued itself, since the
    // whole file is searched.
    EXPECT_FALSE(holdsASecret());
    EXPECT_THAT(Queued(), Each(testing::Field(&FailedMessage::endPoint, HasSubstr("https://***:***@"))));

    google.SetFailing(false);
    Start().SendGamePlayEvent("then sent", 1);
    ASSERT_TRUE(AwaitNames({"kept whole", "kept after the query", "failed once", "then sent"}));
    Settle();
    EXPECT_THAT(Queued(), IsEmpty());
    // What is stored is masked, yet each publish must carry the real query again. The path must
    // end in ":publish", also for the entry that was stored with its path behind the query.
    for (const LoopbackServer::Request& request : google.Http().Requests("/v1/projects/*")) {
        EXPECT_EQ(request.query, "key=key-s3cret") << request.path;
        EXPECT_THAT(request.path, testing::EndsWith(":publish"));
    }
    EXPECT_THAT(google.Faults(), IsEmpty());
    TakeProblems();
}

TEST_F(OwnAnalyticsTest, ATokenReplyIsReadOnThePoolAndNeverOnTheFramesThread) {
    AnalyticsCenter& center = Start();
    ASSERT_EQ(google.TokensIssued(), 1);
    // Near its end: the next publish renews it first, and the key is already open.
    GetEngine().SkipTime(50 * 60 + 1);
    ASSERT_FALSE(PubSubWrapper::Instance().HasValidToken());
    // With the pool blocked, a reply can arrive but no pool task can read it. Should the token
    // turn valid in the frames below, it was read on the frame's thread.
    PoolBlocker blocker;
    center.SendGamePlayEvent("after the renewal", 1);
    // Waits until the reply is fully in, so that a token still missing below cannot be put down to
    // a slow server.
    ASSERT_TRUE(Await([&] { return google.TokensIssued() == 2 && Http::InFlight() == 0; }));
    Step(3, 0);
    EXPECT_FALSE(PubSubWrapper::Instance().HasValidToken()) << "read on the frame's thread";
    // Has to come before the wait for the name, because the publish needs the token that the pool
    // has yet to read.
    blocker.Release();
    ASSERT_TRUE(AwaitNames({"after the renewal"}));
    EXPECT_TRUE(PubSubWrapper::Instance().HasValidToken());
}

TEST_F(OwnAnalyticsTest, KeyFilesOfEitherCipherOpen) {
    for (const auto kind : {PubSubServer::KeyFile::LEGACY, PubSubServer::KeyFile::CURRENT}) {
        // Chosen before the restart, because each new engine writes its own key file.
        keyFile = kind;
        KillAndRestart();
        AnalyticsCenter& center = Start();
        center.SendGamePlayEvent("opened", 1);
        Deliver();
        EXPECT_THAT(google.EventNames(), Contains("opened"));
        EXPECT_THAT(google.Faults(), IsEmpty());
    }
    // One token for each kind of file, so neither run needed a second attempt.
    EXPECT_EQ(google.TokensIssued(), 2);
}

TEST_F(OwnAnalyticsTest, AKeyFileThatCannotBeOpenedIsAFailedAttemptLikeAnyOther) {
    google.WriteKeyFile(DataDir() / "assets", PubSubServer::KeyFile::CURRENT, "wrong password");
    AnalyticsCenter& center = Start();
    const std::vector<std::string> sent = SendRound(center, "early", 3);
    Deliver();
    EXPECT_EQ(google.TokensIssued(), 0);
    EXPECT_THAT(Queued(), Not(IsEmpty()));
    // More time for further attempts, and still one problem is expected: the same failure is not
    // to be reported each time.
    Deliver(30);
    EXPECT_THAT(TakeProblems(),
                ElementsAre(AllOf(HasSubstr("GetAccessToken failed : Couldn't open the private key for the "
                                            "Tarvalytics PubSubWrapper: The key file "),
                                  HasSubstr(PubSubSettings::KeyFile().string()),
                                  HasSubstr("does not open with the settings' KeyFilePassword"))));

    // Now the file is missing instead of locked. The failure goes on for another reason, and that
    // must not add a line either.
    std::filesystem::remove_all(DataDir() / "assets");
    Deliver(16);
    EXPECT_THAT(TakeProblems(), IsEmpty());

    // The good file arrives while the run goes on, so a later attempt has to read the file afresh
    // and not remember the refusal.
    google.WriteKeyFile(DataDir() / "assets");
    Deliver(16);
    EXPECT_EQ(google.TokensIssued(), 1);
    // What was kept goes out after the next publish that succeeds.
    center.SendGamePlayEvent("later", 1);
    ASSERT_TRUE(AwaitNames({"session start", "early 0", "early 1", "early 2", "later"}));
    Settle();
    EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(OwnAnalyticsTest, AKeyFileIsJudgedBeforeItIsOpenedAndEachRefusalNamesTheFileAndWhy) {
    namespace fs = std::filesystem;
    // Makes a step that replaces whatever lies at the path with the given bytes. They are captured
    // by value, since the argument is gone by the time the step runs.
    const auto holding = [](std::string bytes) {
        return [bytes](const fs::path& at) {
            fs::remove(at);
            std::ofstream(at, std::ios::binary) << bytes;
        };
    };
    // The bound is tried from both sides: LIMIT + 1 is refused for each of the three counts, and a
    // file with LIMIT for all three must still open.
    constexpr int LIMIT = static_cast<int>(ServiceAccountKey::MAX_ITERATIONS);
    // The counts are, in order, the rounds for the private key, the certificates and the MAC, as
    // the cases below show.
    const std::string good = google.MakeKeyFile(2048, 2048, 2048);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> put;
        std::string cause;
    };
    const Case cases[] = {
        {"a MAC of too many rounds", holding(google.MakeKeyFile(2048, 2048, LIMIT + 1)),
         fmt::format("asks {} iterations for its MAC, more than the {}", LIMIT + 1, LIMIT)},
        {"certificates enciphered with too many rounds", holding(google.MakeKeyFile(2048, LIMIT + 1, 2048)),
         fmt::format("asks {} iterations for its certificates", LIMIT + 1)},
        {"a private key enciphered with too many rounds", holding(google.MakeKeyFile(LIMIT + 1, 0, 2048)),
         fmt::format("asks {} iterations for its private key", LIMIT + 1)},
        {"another password", holding(google.MakeKeyFile(2048, 2048, 2048, "another one")),
         "does not open with the settings' KeyFilePassword"},
        {"half a key file", holding(good.substr(0, good.size() / 2)), "is damaged"},
        {"bytes of no key file", holding(std::string(2500, '\x5a')), "is damaged"},
        {"a key file with a byte changed in its key", holding([&] {
             // Flips a single bit a third of the way in. The length stays the same, so this is
             // told apart from the half file, which counts as damaged.
             std::string changed = good;
             changed[good.size() / 3] ^= 0x20;
             return changed;
         }()),
         "the password is wrong or the file was changed"},
        {"a FIFO",
         [](const fs::path& at) {
             // mkfifo fails where a file already exists, so the engine's own key file has to go
             // first.
             fs::remove(at);
             ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
         },
         "cannot be read: it is not a regular file but a FIFO"},
        // One that ends, so that a read which does not look would end too, and fail.
        {"a device",
         [](const fs::path& at) {
             fs::remove(at);
             fs::create_symlink("/dev/null", at);
         },
         "cannot be read: it is not a regular file but a device"},
        {"a key file over 1 MiB", holding(good + std::string(1 << 20, '\0')),
         "cannot be read: it is longer than 1 MiB"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        KillAndRestart();
        const fs::path file = PubSubSettings::KeyFile();
        // Put in place after the restart, which wrote a good key file, and before Start, which
        // opens it.
        each.put(file);
        {
            // A read that waits on the FIFO is let go, and fails the test.
            const FifoGuard guard(file);
            Start();
            Deliver();
        }
        EXPECT_EQ(google.TokensIssued(), 0);
        // One problem only, and it must name both the file and the reason, so that a refusal can
        // be understood from the log alone.
        EXPECT_THAT(TakeProblems(),
                    ElementsAre(AllOf(HasSubstr("GetAccessToken failed : Couldn't "),
                                      HasSubstr("The key file " + file.string()), HasSubstr(each.cause))));
        // The next engine writes a good key file in its place.
        std::filesystem::remove(file);
    }

    // At the limit, every count is run.
    KillAndRestart();
    holding(google.MakeKeyFile(LIMIT, LIMIT, LIMIT))(PubSubSettings::KeyFile());
    Start();
    EXPECT_EQ(google.TokensIssued(), 1);
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST(ServiceAccountKeyTest, AnOpeningThatIsAskedToStopGivesUpBeforeItsRoundsOfHashing) {
    PubSubServer google;
    const std::string file = google.MakeKeyFile(2048, 2048, 2048);
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    // Shows that the bytes and the password are good, so the throw below can only come from the
    // request to stop.
    EXPECT_NO_THROW(ServiceAccountKey::Open(bytes, PubSubServer::PASSWORD));
    std::stop_source quitting;
    // Stopped before Open is even called, so the test covers the check ahead of the hashing and
    // not an interruption in the middle of it.
    quitting.request_stop();
    EXPECT_THAT([&] { ServiceAccountKey::Open(bytes, PubSubServer::PASSWORD, quitting.get_token()); },
                testing::ThrowsMessage<Error>(HasSubstr("left unopened: the game is quitting")));
}

TEST_F(OwnAnalyticsTest, WhatFailsForAWholeRunArrivesInTheNext) {
    struct Case {
        const char* trouble;
        // "before" acts ahead of Start and so hits the first token or publish. "after" acts once
        // Start has fetched a token, since there must be one before it can expire.
        std::function<void(PubSubServer&)> before, after;
    };
    const auto nothing = [](PubSubServer&) {};
    for (const Case& each : {
             Case{"the server fails", [](PubSubServer& server) { server.SetFailing(true); }, nothing},
             Case{"no token is given", [](PubSubServer& server) { server.SetRefusingTokens(true); }, nothing},
             Case{"the token has expired", nothing, [](PubSubServer& server) { server.ExpireTokens(); }},
         }) {
        SCOPED_TRACE(each.trouble);
        // Earlier rounds have already delivered events to the same server, so the check below
        // compares with this count and not with zero.
        const std::size_t before = google.Messages("user_event").size();
        each.before(google);
        AnalyticsCenter& center = Start();
        each.after(google);
        // The trouble serves as the tag, which keeps the names of the three rounds apart.
        const std::vector<std::string> sent = SendRound(center, each.trouble, 4);
        Deliver();
        Deliver(40);
        center.SetUserProperty("tried", std::string(each.trouble), {"GoogleTarvalytics"});
        Deliver();
        // Nothing got through in the whole run, so whatever arrives later must have been stored.
        EXPECT_THAT(google.Messages("user_event"), SizeIs(before));
        Restart();
        TakeProblems();

        // Mends both faults whichever case is running, so the next round starts from a working
        // server too.
        google.SetFailing(false);
        google.SetRefusingTokens(false);
        Start();
        std::vector<std::string> expected = sent;
        // The center's own report that a kept batch went through; waiting for it shows that the
        // events came by a replay.
        expected.push_back("user event batch retry succeed");
        ASSERT_TRUE(AwaitNames(expected));
        Deliver();
        EXPECT_THAT(
            google.Messages("user_property"),
            Contains(testing::Field(&PubSubServer::Message::attributes,
                                    Contains(std::pair<const std::string, std::string>("tried", each.trouble)))));
        EXPECT_THAT(Queued(), IsEmpty());
        Restart();
    }
}

TEST_F(OwnAnalyticsTest, ATokenNearItsEndIsRenewedBeforeAPublish) {
    AnalyticsCenter& center = Start();
    Deliver();
    GetEngine().SkipTime(50 * 60 + 1);
    // The server now turns the old token down, so the event can only arrive if the renewal came
    // before the publish.
    google.ExpireTokens();
    center.SendGamePlayEvent("after an hour", 1);
    Deliver();
    EXPECT_EQ(google.TokensIssued(), 2);
    EXPECT_THAT(google.EventNames(), Contains("after an hour"));
}

TEST_F(OwnAnalyticsTest, AFailedRefreshDoesNotMakeTheOldTokenLookFresh) {
    AnalyticsCenter& center = Start();
    Deliver();
    GetEngine().SkipTime(50 * 60 + 1);
    // The renewal fails on the device, before any request. The old token must then still count as
    // due and not be given a new lease.
    Device::SetReachability(NetworkReachability::NOT_REACHABLE);
    center.SendGamePlayEvent("offline", 1);
    Deliver();
    EXPECT_FALSE(PubSubWrapper::Instance().HasValidToken());
    EXPECT_THAT(TakeProblems(), Contains("GetAccessToken failed : Network not reachable"));
    Device::SetReachability(NetworkReachability::LOCAL_AREA_NETWORK);
    center.SendGamePlayEvent("online again", 1);
    ASSERT_TRUE(AwaitEvents(3));
    Deliver();
    // The attempt made offline never reached the server, so the second token is the one fetched
    // after the network came back.
    EXPECT_EQ(google.TokensIssued(), 2);
    EXPECT_THAT(google.EventNames(), IsSupersetOf({"offline", "online again"}));
}

TEST_F(OwnAnalyticsTest, AnErrorPageInPlaceOfARenewedTokenLeavesTheOldOneInUse) {
    AnalyticsCenter& center = Start();
    Deliver();
    GetEngine().SkipTime(50 * 60 + 1);  // near its end: renewed before the next publish, though still good
    const std::string page = "<html><body>502 Bad Gateway</body></html>";
    // Only the token address answers with the page. The old token was never expired on the server,
    // so publishing with it still works, and no publish is turned away.
    google.Http().Route("/oauth2/v4/token", {.status = 502, .body = page});
    center.SendGamePlayEvent("through the proxy", 1);
    Deliver();
    EXPECT_THAT(google.EventNames(), Contains("through the proxy"));
    EXPECT_EQ(google.Unauthorised(), 0);
    std::string unreadable;
    // Takes the wording from the parser itself by feeding it the same page, so the check below
    // does not depend on how that message is phrased.
    try {
        JsonValue::Parse(page);
    } catch (const FormatError& error) {
        unreadable = error.what();
    }
    EXPECT_THAT(TakeProblems(), ElementsAre("GetAccessToken failed : " + unreadable));
}

TEST_F(OwnAnalyticsTest, ARenewalThatBringsNoTokenLeavesNothingToGoOutWithoutOneAndLosesNothing) {
    AnalyticsCenter& center = Start();
    Deliver();
    FailBatches(center, 3);
    google.SetFailing(false);
    // Leaves only the requests made from here on for the check of the Authorization headers at the
    // end.
    google.Http().ClearRequests();

    // Near the token's end, a batch and then a snapshot each renew it before they go out. The first renewal brings a
    // token, with which the batch goes out and starts the replays; the second brings none.
    GetEngine().SkipTime(50 * 60 + 1);
    // Start used the first token and the batch's renewal takes the second, so it is the snapshot's
    // renewal that is refused.
    google.RefuseTokensAfter(2);
    // While the answers are held, the batch waits on its renewal and the snapshot can be set
    // behind it. Without the hold, the batch could be done before the snapshot exists.
    google.Http().Hold();
    center.SendGamePlayEvent("opens the way", 1);
    Advance(6);
    center.SetUserProperty("renewed", "without a token", {"GoogleTarvalytics"});
    Step(2);
    google.Http().Release();
    Deliver();
    EXPECT_EQ(google.TokensIssued(), 2);
    EXPECT_THAT(google.EventNames(), Contains("opens the way"));

    google.SetRefusingTokens(false);
    Deliver(16);
    EXPECT_EQ(google.TokensIssued(), 3);
    center.SendGamePlayEvent("after the next token", 1);
    EXPECT_TRUE(AwaitNames({"batch 0", "batch 1", "batch 2", "after the next token"}));
    Deliver();
    EXPECT_THAT(
        google.Messages("user_property"),
        Contains(testing::Field(&PubSubServer::Message::attributes,
                                Contains(std::pair<const std::string, std::string>("renewed", "without a token")))));
    // An absent header fails here as well as a wrong one, since Optional does not match an empty
    // value.
    for (const LoopbackServer::Request& publish : google.Http().Requests("/v1/*")) {
        EXPECT_THAT(publish.Header("Authorization"), testing::Optional(testing::StartsWith("Bearer ya29.")))
            << publish.path;
    }
    EXPECT_EQ(google.Unauthorised(), 0);
    EXPECT_THAT(Queued(), IsEmpty());
    // One line for the one refused renewal; the batches and the snapshot that had to wait add
    // none.
    EXPECT_THAT(TakeProblems(), ElementsAre("GetAccessToken failed : The reply has no access_token (status 200)"));
}

TEST_F(OwnAnalyticsTest, OnlyAWellFormedBearerIsATokenAndEveryOtherReplySaysWhatWasWrong) {
    // The value is pasted in unescaped, so "\\t" in a case below is an escape in the JSON and
    // turns into a real tab only once the reply is parsed.
    const auto token = [](const std::string& value) {
        return LoopbackServer::Reply{.body = R"({"access_token":")" + value + R"(","expires_in":3599})"};
    };
    const std::string noResponse = "GetAccessToken failed : No response from the server";
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        std::vector<std::string> lines;
    };
    const std::string noBearer = "GetAccessToken failed : The reply's access_token is no bearer token (status 200)";
    int round = 0;
    // The sizes sit just past their limits or far beyond: 4097 characters against 4 KiB, 2 << 20
    // against 1 MiB. The stated length of 10^20 does not fit in 64 bits, which end near 1.8 times
    // 10^19, and comes with a body of two bytes. It must count as too long, neither wrapping to a
    // small number nor being ignored.
    for (const Case& each : {
             Case{"blanks", token("   "), {noBearer}},
             Case{"empty", token(""), {noBearer}},
             Case{"a tab inside", token("ya29.a\\tb"), {noBearer}},
             Case{"a line break", token("ya29.a\\r\\nX-Injected: 1"), {noBearer}},
             Case{"a control character", token("ya29.\\u0001"), {noBearer}},
             Case{"a quote", token("ya29.\\\""), {noBearer}},
             Case{"padding inside", token("ya29=.a"), {noBearer}},
             Case{"over 4 KiB", token(std::string(4097, 'a')), {noBearer}},
             Case{"a number", {.body = R"({"access_token":42})"}, {noBearer}},
             Case{"no access_token",
                  {.body = R"({"token_type":"Bearer"})"},
                  {"GetAccessToken failed : The reply has no access_token (status 200)"}},
             Case{"an empty body", {.body = ""}, {"GetAccessToken failed : Empty response from the server"}},
             Case{"2 MiB",
                  token(std::string(2 << 20, 'a')),
                  {"HTTPCLIENTMANAGER ERROR: The reply is longer than 1 MiB", noResponse}},
             Case{"10 MB",
                  token(std::string(10'000'000, 'a')),
                  {"HTTPCLIENTMANAGER ERROR: The reply is longer than 1 MiB", noResponse}},
             Case{"status 999",
                  {.status = 999, .body = token("ya29.good").body},
                  {"HTTPCLIENTMANAGER ERROR: The server answered with an invalid status 999", noResponse}},
             Case{"a stated length of 10^20",
                  {.body = "{}", .headers = {{"Content-Length", "100000000000000000000"}}},
                  {"HTTPCLIENTMANAGER ERROR: The reply is longer than 1 MiB", noResponse}},
         }) {
        SCOPED_TRACE(each.what);
        const std::string kept = fmt::format("kept {}", ++round);
        // Set before Start, so that the first token this run asks for is already the bad one.
        google.SetTokenReply(each.reply);
        AnalyticsCenter& center = Start();
        center.SendGamePlayEvent(kept, 1);
        Deliver();
        // The lines must match exactly and in order. A reply the HTTP client rejects gives two,
        // its own and then "No response"; one that fails as a token gives a single line.
        EXPECT_THAT(TakeProblems(), testing::ElementsAreArray(each.lines));
        EXPECT_EQ(google.Http().Requests("/v1/*").size(), 0u) << "nothing goes out without a token";
        EXPECT_THAT(Queued(), Not(IsEmpty())) << "the event is kept";

        // The renewal follows as for a missing token, and the next publish brings the kept one along.
        google.SetTokenReply(std::nullopt);
        Deliver(16);
        center.SendGamePlayEvent("after the renewal", 1);
        ASSERT_TRUE(AwaitNames({kept}));
        EXPECT_EQ(google.Unauthorised(), 0);
        Deliver();
        EXPECT_THAT(Queued(), IsEmpty());
        Restart();
        // The check for no publishes counts from zero in every round, so this round's publishes
        // have to go first.
        google.Http().ClearRequests();
        TakeProblems();
    }
}

TEST_F(OwnAnalyticsTest, ALossOfFocusKeepsWhatIsPendingForTheNextRun) {
    AnalyticsCenter& center = Start();
    // Gets the session's own first events out of the way, so that only the round below is pending
    // when the focus is lost.
    Deliver();
    const std::vector<std::string> sent = SendRound(center, "before the phone sleeps", 3);
    GetEngine().SetFocus(false);
    // The three events are stored as one batch at the moment the focus goes. This must hold before
    // the kill, since a killed run cannot be counted on to store anything more.
    EXPECT_THAT(Queued(), SizeIs(1));
    KillAndRestart();

    Start();
    ASSERT_TRUE(AwaitEvents(sent.size() + 3));
    EXPECT_THAT(google.EventNames(), IsSupersetOf(sent));
    EXPECT_THAT(google.EventNames(), Contains("lose focus"));
}

TEST_F(OwnAnalyticsTest, QuittingKeepsWhatIsHeldQueuedOrInFlight) {
    AnalyticsCenter& center = Start();
    Deliver();
    // From here on no publish gets an answer, which leaves each of the three rounds in a different
    // state when the run ends. The first is sent and unanswered, the second becomes a batch behind
    // it, and the third has had no time to become a batch at all.
    google.Http().Hold();
    const std::vector<std::string> first = SendRound(center, "in flight", 2);
    Advance(6);
    const std::vector<std::string> second = SendRound(center, "queued", 2);
    Advance(6);
    const std::vector<std::string> third = SendRound(center, "pending", 2);
    // Quits while the answers are still held, so no late success can take a batch out of the
    // queue.
    Restart();
    google.Http().Release();
    google.Http().ClearRequests();

    Start();
    // EXPECT rather than ASSERT, so that a loss in one state does not hide a loss in the others.
    for (const auto& names : {first, second, third}) EXPECT_TRUE(AwaitNames(names));
}

TEST_F(OwnAnalyticsTest, QuittingKeepsWhatWaitsForTheFirstToken) {
    // Held from the start, so no token can arrive. That is why the center is started with
    // StartAnalyticsCenter here and not with Start, after which a token is already there.
    google.Http().Hold();
    AnalyticsCenter& center = StartAnalyticsCenter();
    const std::vector<std::string> held = SendRound(center, "before any token", 2);
    Advance(6);
    Restart();
    google.Http().Release();

    Start();
    EXPECT_TRUE(AwaitNames(held));
}

TEST_F(OwnAnalyticsTest, TheQueuesLimitDropsTheOldest) {
    UseTemplates(R"({"type": "GoogleTarvalyticsConfig", "maxBatchesToKeep": 10, "batchesToDeleteAtLimit": 5})");
    AnalyticsCenter& center = Start();
    Deliver();
    // Nine batches stay one below the limit of 10, so nothing is dropped yet. The tenth reaches it
    // and the five oldest go: 9 + 1 - 5 leaves 5, "batch 5" to "batch 9".
    FailBatches(center, 9);
    EXPECT_THAT(Queued(), SizeIs(9));
    center.SendGamePlayEvent("batch 9", 1);
    Deliver();
    EXPECT_THAT(Queued(), SizeIs(5));
    Restart();

    google.SetFailing(false);
    Start();
    ASSERT_TRUE(AwaitEvents(7));
    Deliver();
    EXPECT_THAT(google.EventNames(), IsSupersetOf({"batch 5", "batch 6", "batch 7", "batch 8", "batch 9"}));
    // The newest of the dropped ones, which pins the cut exactly between 4 and 5.
    EXPECT_THAT(google.EventNames(), Not(Contains("batch 4")));
}

TEST_F(OwnAnalyticsTest, TheQueueIsReplayedAMessageEveryTwoFrames) {
    AnalyticsCenter& center = Start();
    Deliver();
    FailBatches(center, 3);
    ASSERT_THAT(Queued(), SizeIs(3));
    google.SetFailing(false);
    center.SendGamePlayEvent("works again", 1);
    // Ends as soon as all three reports are in. The bound of 100 only keeps a failure from looping
    // for ever; the check below then reports it.
    for (int tries = 0; tries < 100 && std::ranges::count(google.EventNames(), "user event batch retry succeed") < 3;
         ++tries) {
        Deliver(0.5);
    }
    const auto retries = [&] {
        std::vector<std::pair<std::string, std::string>> counts;
        for (const auto& message : google.Messages("user_event")) {
            if (message.At("name") == "user event batch retry succeed") {
                counts.emplace_back(message.At("batch_retries"), message.At("queue_retries"));
            }
        }
        return counts;
    }();
    // Each batch failed once when first sent and got through on its first replay, hence one retry
    // of its own and none from the queue.
    EXPECT_THAT(retries, ElementsAre(std::pair("1", "0"), std::pair("1", "0"), std::pair("1", "0")));
    EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(OwnAnalyticsTest, AFailedReplayGoesToTheBackOfTheQueue) {
    AnalyticsCenter& center = Start();
    Deliver();
    FailBatches(center, 3);
    std::vector<std::string> order;
    // The oldest comes first, so order[0] is the id of "batch 0", the one the server goes on
    // refusing.
    for (const FailedMessage& message : Queued()) order.push_back(message.batchId);
    google.SetRefusing([](const PubSubServer::Message& message) { return message.At("name") == "batch 0"; });
    google.SetFailing(false);
    center.SendGamePlayEvent("works again", 1);
    Deliver();

    // Replays overlap, so the later two may have gone out before the first failed, or wait for the next success.
    for (int round = 0; round < 5 && Queued().size() > 1; ++round) {
        center.SendGamePlayEvent("and again", 1);
        Deliver();
    }
    EXPECT_THAT(google.EventNames(), IsSupersetOf({"batch 1", "batch 2"}));
    const std::vector<FailedMessage> queue = Queued();
    ASSERT_THAT(queue, SizeIs(1));
    EXPECT_EQ(queue.back().batchId, order[0]);
    EXPECT_GE(queue.back().queueRetryCount, 1);
    // A message's own count includes its first failure, the queue's count only failed replays:
    // after two failed replays they are 3 and 2.
    EXPECT_EQ(queue.back().ownRetryCount, 1 + queue.back().queueRetryCount);
    EXPECT_THAT(google.EventNames(), Not(Contains("batch 0")));
}

/// Holds the server's answers until the test opens it; open at the latest when it goes out of scope. Any thread.
class Gate {
public:
    ~Gate() { Open(); }
    void Wait() {
        std::unique_lock lock(_mutex);
        // The condition lets a Wait that comes after Open return at once, and sends a thread that
        // wakes without cause back to waiting. Nothing sets _open back, so a gate opens once.
        _opened.wait(lock, [&] { return _open; });
    }
    void Open() {
        {
            const std::scoped_lock lock(_mutex);
            _open = true;
        }
        // Called after the lock is released, so a woken thread does not run straight into a mutex
        // that is still held.
        _opened.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

TEST_F(OwnAnalyticsTest, WhileReplaysOverlapOnlyTheWaitingMessagesAreCountedOrDropped) {
    UseTemplates(R"({"type": "GoogleTarvalyticsConfig", "maxBatchesToKeep": 4, "batchesToDeleteAtLimit": 2})");
    AnalyticsCenter& center = Start();
    Deliver();
    FailBatches(center, 3);
    ASSERT_THAT(Queued(), SizeIs(3));

    // The server answers one request at a time: "batch 0" fails once let through, and holds up the other two
    // replays behind it, which succeed once let through.
    const auto first = std::make_shared<Gate>();
    const auto rest = std::make_shared<Gate>();
    const auto firstArrived = std::make_shared<std::atomic<bool>>(false);
    // Set while the server still fails everything. Were the failing lifted first, a replay could
    // slip through before the gates are in place.
    google.SetRefusing([first, rest, firstArrived](const PubSubServer::Message& message) {
        if (message.At("name") == "batch 0") {
            *firstArrived = true;
            first->Wait();
            // Returned only after the gate has opened, so the test decides when the replay of
            // "batch 0" fails.
            return true;
        }
        if (message.At("name").starts_with("batch ")) rest->Wait();
        return false;
    });
    google.SetFailing(false);
    center.SendGamePlayEvent("works again", 1);
    Advance(5.5);  // the batch interval
    ASSERT_TRUE(Await([&] { return firstArrived->load(); }));
    const auto inFlight = [] { return std::ranges::count_if(Queued(), &FailedMessage::inFlight); };
    ASSERT_TRUE(Await([&] { return inFlight() == 3; })) << "all three replays are on their way";

    first->Open();
    // The count falls from three to two once the refusal is handled, and only then is the entry's
    // retry count settled enough to check.
    ASSERT_TRUE(Await([&] { return inFlight() == 2; }));
    EXPECT_EQ(Queued().back().queueRetryCount, 1) << "the failed one is back in the queue, counted once";

    // Offline, a fresh batch fails at once and fills the queue to its limit while the two are still on their way.
    Device::SetReachability(NetworkReachability::NOT_REACHABLE);
    center.SendGamePlayEvent("late", 1);
    Advance(6);
    // Four messages are now in the queue, which is the limit: "batch 0", "late" and the two on
    // their way. Two have to go, and only the waiting ones may, so "batch 0" and "late" are
    // dropped. Counting just the waiting ones would never reach four, and dropping by age alone
    // would take a message in flight.
    std::vector<std::string> waiting;
    for (const FailedMessage& message : Queued()) {
        if (!message.inFlight) waiting.push_back(message.batchId);
    }
    EXPECT_THAT(waiting, IsEmpty()) << "the limit dropped the two oldest that were waiting";
    EXPECT_EQ(inFlight(), 2);

    Device::SetReachability(NetworkReachability::LOCAL_AREA_NETWORK);
    rest->Open();
    ASSERT_TRUE(Await([&] { return Queued().empty(); }));
    center.SendGamePlayEvent("and again", 1);
    Deliver();
    std::vector<std::string> retried;
    for (const auto& message : google.Messages("user_event")) {
        if (message.At("name") == "user event batch retry succeed") retried.push_back(message.At("queue_retries"));
    }
    // Two reports, since "batch 0" and "late" are gone and can never succeed.
    EXPECT_THAT(retried, ElementsAre("0", "0")) << "neither was counted for the failure while it was on its way";
}

TEST_F(OwnAnalyticsTest, AReplayedSnapshotLeavesANewerFailedOne) {
    AnalyticsCenter& center = Start();
    Deliver();
    // Matches the messages whose "round" has the given value. The inner lambda keeps only a view,
    // which is fine for the literals passed here; a temporary string would be gone before the
    // server asks.
    const auto round = [](std::string_view value) {
        return [value](const PubSubServer::Message& message) { return message.At("round") == value; };
    };
    google.SetRefusing(round("1"));
    center.SetUserProperty("round", 1, {"GoogleTarvalytics"});
    Deliver();
    ASSERT_TRUE(PubSubWrapper::GetDataStore().latestUserProp);

    // Now the first snapshot would be taken and the second refused. With the answers held, the
    // replay of the first and the sending of the second overlap.
    google.SetRefusing(round("2"));
    google.Http().Hold();
    center.SendGamePlayEvent("opens the way", 1);
    Advance(6);
    center.SetUserProperty("round", 2, {"GoogleTarvalytics"});
    Step(2);
    google.Http().Release();
    Deliver();

    EXPECT_EQ(google.Messages("user_property").back().At("round"), "1");
    const std::optional<FailedMessage>& latest = PubSubWrapper::GetDataStore().latestUserProp;
    // There is one place for a failed snapshot. If the replay's success cleared it without looking
    // at what it holds, the second snapshot would be lost.
    ASSERT_TRUE(latest);
    EXPECT_THAT(latest->dataString, HasSubstr(R"("round":"2")"));
}

TEST_F(OwnAnalyticsTest, AServerThatHangsHoldsUpNoFrame) {
    google.Http().Hold();
    AnalyticsCenter& center = StartAnalyticsCenter();
    center.SendGamePlayEvent("while it hangs", 1);
    // Makes sure that a request has reached the server and hangs there; otherwise the frames below
    // would prove nothing.
    ASSERT_TRUE(Await([&] { return !google.Http().Requests().empty(); }));
    // A frame that waited for the server would never come back while it holds the request.
    for (int frame = 0; frame < 600; ++frame) {
        // Ten more events, at frames 0, 60 and so on up to 540, so the center has new work to send
        // while the request hangs.
        if (frame % 60 == 0) center.SendGamePlayEvent("while it hangs", 1);
        Step();
    }
    EXPECT_GT(Http::InFlight() + ThreadPool::Unfinished(), 0) << "the server still holds it";
    google.Http().Release();
    // Each request has its answer before the clock moves on, however slowly the machine runs, or the retries after
    // the held one would all time out.
    const auto arrived = [&] { return std::ranges::count(google.EventNames(), "while it hangs") > 0; };
    // Moves on by half a unit at a time and stops at the first arrival, instead of taking one long
    // leap past the time limits of the requests.
    for (int tries = 0; tries < 200 && !arrived(); ++tries) Deliver(0.5);
    EXPECT_TRUE(arrived());
    TakeProblems();
}

}  // namespace
}  // namespace analytics
