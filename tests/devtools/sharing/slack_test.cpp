/*
 * Runs log sharing against a small Slack imitation on the local machine, from the share dialog
 * down to the form fields of each request. SetUp points the settings at the imitation, starts the
 * tools and leaves exactly two lines in the console. A test then sends through the dialog, which
 * posts the log as messages, or calls ShareLogsWithFile, which uploads it, and waits for the
 * result popup. After that it compares the popup, the logged problems and the recorded requests.
 * The tests at the end check name look-up and text cutting on plain strings, without engine or
 * server.
 */
#include <mutex>

#include "devtools/console/log_system.h"
#include "devtools/sharing/log_sharing.h"
#include "devtools/sharing/slack_client.h"
#include "engine/net/http.h"
#include "engine/system/settings.h"
#include "engine/ui/input_field.h"
#include "tests/devtools/devtools_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/pool_blocker.h"

namespace devtools {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

/// A bot token of Slack's shape, made up.
const std::string TOKEN = "xoxb-" + std::string(12, '1') + "-" + std::string(13, '2') + "-" + std::string(24, 'a');

/// A workspace on 127.0.0.1 that answers the Web API methods that sharing uses.
class FakeSlack {
public:
    // Each route gives the answer of a healthy workspace; a test that wants a failure routes the
    // same path again with its own reply.
    FakeSlack() {
        server.Route("/api/users.list", [](const Request&) {
            // Two names differ only in case and one occurs twice, so a look-up that ignores case
            // or takes the last match returns the wrong ID: ada must give U1, not U2 or U3.
            return Reply{.body = R"({"ok":true,"members":[{"name":"Ada","id":"U2"},{"name":"ada","id":"U1"},
                                    {"name":"ada","id":"U3"}]})"};
        });
        server.Route("/api/conversations.list", [](const Request&) {
            // The names carry no hash sign, unlike the channel in a message. C1 is the ID that
            // joining and uploading have to use for share-logs.
            return Reply{.body = R"({"ok":true,"channels":[{"name":"share-logs","id":"C1"},{"name":"qa","id":"C2"}]})"};
        });
        server.Route("/api/conversations.join", [this](const Request& request) {
            const std::lock_guard guard(lock);
            // A request without a channel is recorded as an empty string, so it would show up in a
            // comparison and not vanish.
            joined.push_back(request.Field("channel").value_or(""));
            return Reply{.body = R"({"ok":true})"};
        });
        server.Route("/api/chat.postMessage", [this](const Request& request) {
            const std::string channel = request.Field("channel").value_or("");
            // Slack reports such errors with status 200 and ok set to false. This one makes the
            // message flow turn to its backup channel, and it returns before the counter, so it
            // does not use up a post.
            if (channel == "#app_towerhaul") return Reply{.body = R"({"ok":false,"error":"channel_not_found"})"};
            const std::lock_guard guard(lock);
            // The count is raised before it is compared, so the first counted post is 1 and the
            // default of 0 refuses nothing.
            if (++posts == refusePost) return Reply{.status = 429, .body = R"({"ok":false,"error":"ratelimited"})"};
            // The ts of this answer is what later messages and uploads must send back as thread_ts
            // to land in the thread.
            return Reply{.body = R"({"ok":true,"channel":"C1","ts":"1700000000.000100"})"};
        });
        // Refuses a channel that has not been joined, which forces the client through a failed
        // upload, a join and a second upload. The lock is held from the start because the list of
        // joined channels is read here.
        server.Route("/api/files.upload", [this](const Request& request) {
            const std::lock_guard guard(lock);
            const std::string channel = request.Field("channels").value_or("");
            // A member takes files at once; a channel only once the bot has joined it.
            if (!channel.starts_with('U') && std::ranges::find(joined, channel) == joined.end()) {
                return Reply{.body = R"({"ok":false,"error":"not_in_channel"})"};
            }
            return Reply{.body = R"({"ok":true})"};
        });
    }

    /// Points the running engine's settings here.
    void Configure() const { Settings::Current().slack = {.apiUrl = server.Url(), .botToken = TOKEN}; }

    /// The methods called, in order, such as "chat.postMessage".
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        // Cuts the five characters of "/api/", so "/api/users.list" becomes "users.list". The
        // settings must therefore point at the server's root; with a path in front the names would
        // come out wrong.
        for (const Request& request : server.Requests()) methods.push_back(request.path.substr(5));
        return methods;
    }

    LoopbackServer server;
    // Held by the route handlers while they use the joined channels or the post counter.
    std::mutex lock;
    // Keeps repeated joins, so a test can tell that a channel was joined just once.
    std::vector<std::string> joined;
    // Counts posts to every channel except the refused #app_towerhaul.
    int posts = 0;
    /// That post, counting from 1, is refused as too many.
    int refusePost = 0;
};

class SlackTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        // The address and token have to be set before anything is shared; a test may still replace
        // them later, as the token tests do.
        slack.Configure();
        StartTools();
        Tap("SafeArea/OpenButton");
        console = LogSystem::GetInstance();
        Advance(1.1);
        // Start-up may have logged lines of its own. Clearing them and writing two gives the known
        // count that the tests expect in the shared header.
        console->ClearLogs();
        Log::Info("the barracks is up");
        Log::Warning("the market has no buyer");
        Advance(1.1);
        // Drops what start-up and the warning above left behind, so a test's own check sees only
        // its own problems.
        TakeProblems();
    }

    void OpenShareDialog() { Tap("ConsoleFooter/Share"); }
    // Needs the share dialog to be open. The second entry of the list switches from a channel to a
    // named user, and only then is the name typed.
    void ChooseUser(const std::string& name) {
        Tap("SharePopup/Box/Destination");
        Tap(Named("Item 1"));
        Type(Named("SharePopup/Box/User"), name);
    }
    /// Presses send and waits for the result.
    void Send() {
        Tap("SharePopup/Box/Yes");
        Finish();
    }
    // Used alone after ShareLogsWithFile, which starts without the dialog's send button. If the
    // popup does not come, the ASSERT fails the test but the caller still continues.
    void Finish() {
        ASSERT_TRUE(Await([&] { return Named("MainView/ResultPopup")->IsActiveSelf(); }));
    }
    static std::string Status() { return Named("ResultPopup/Box/Status")->GetComponent<Text>()->GetText(); }
    static std::string Message() { return Named("ResultPopup/Box/Message")->GetComponent<Text>()->GetText(); }
    // Both buttons are checked, since a share that ended with either one locked would leave the
    // dialog stuck.
    bool ButtonsUsable() const {
        return console->templatesRefs.yesButton->Interactable() && console->templatesRefs.noButton->Interactable();
    }
    // The token may travel only in the request's own token field. Log lines, the popup and the
    // posted text must not hold it.
    void ExpectNoTokenAnywhere() {
        for (const std::string& line : Logged()) {
            // Skips the one line that a test writes with the token on purpose; that line is
            // checked where it counts, in the posted text.
            if (!line.starts_with("the token is")) {
                EXPECT_THAT(line, Not(HasSubstr(TOKEN)));
            }
        }
        EXPECT_THAT(Message(), Not(HasSubstr(TOKEN)));
        for (const Request& request : slack.server.Requests("/api/chat.postMessage")) {
            EXPECT_THAT(request.Field("text").value_or(""), Not(HasSubstr(TOKEN)));
        }
    }

    FakeSlack slack;
    Ref<LogSystem> console;
};

using ::testing::Not;

// Holds back the worker pool to show where a reply is read. If the frame's thread did it, the task
// would finish while the pool is still blocked.
TEST_F(SlackTest, AReplyIsReadOnThePoolAndNeverOnTheFramesThread) {
    // Compared as a difference, so requests made earlier do not matter.
    const std::size_t before = slack.server.Requests().size();
    PoolBlocker blocker;
    const Task<std::optional<SlackClient::Answer>> asked = SlackClient::GetSlackMember(TOKEN);
    // At this point the server has the request and no transfer is running, so the only thing left
    // to do is to read the reply.
    ASSERT_TRUE(Await([&] { return slack.server.Requests().size() == before + 1 && Http::InFlight() == 0; }));
    // Gives the frame's thread three chances to finish the task, which it must not take.
    Step(3, 0);
    EXPECT_FALSE(asked.IsDone()) << "read on the frame's thread";
    // With the pool free again the reading can run, and the task must now resolve with an answer.
    blocker.Release();
    ASSERT_TRUE(Await([&] { return asked.IsDone(); }));
    ASSERT_TRUE(asked.IsResolved());
    EXPECT_TRUE(asked.Result().has_value());
}

TEST_F(SlackTest, TheMethodIsJoinedBeforeTheQueryOfTheAddress) {
    std::string url = slack.server.Url("/workspace?key=key-s3cret");
    url.insert(url.find("://") + 3, "user-s3cret:password-s3cret@");
    Settings::Current().slack.apiUrl = url;
    const Task<std::optional<SlackClient::Answer>> asked = SlackClient::GetSlackMember(TOKEN);
    ASSERT_TRUE(Await([&] { return asked.IsDone(); }));
    // Protects the two calls of back() below, which are undefined on an empty list.
    ASSERT_FALSE(slack.server.Requests().empty());
    // Plain appending would put the method behind the question mark. The path must grow and the
    // query must stay as it was.
    EXPECT_EQ(slack.server.Requests().back().path, "/workspace/api/users.list");
    EXPECT_EQ(slack.server.Requests().back().query, "key=key-s3cret");
    // All three made-up secrets, the user name, the password and the key, end in the same word, so
    // one search covers them.
    for (const std::string& line : Logged()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("s3cret")));
    TakeProblems();
}

TEST_F(SlackTest, TheLogGoesAsMessagesInAThreadOfTheBackUpChannel) {
    Log::Info("the token is " + TOKEN);  // a careless line must not leak it either
    Advance(1.1);
    OpenShareDialog();
    // The popup stands for the whole chain of posts, so every request has been recorded when Send
    // returns.
    Send();
    EXPECT_EQ(Status(), "Successfully");
    EXPECT_EQ(Message(), "sent on Slack !\n\nCheck on #share-logs");
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_FALSE(Named("MainView/SharePopup")->IsActiveSelf());
    EXPECT_FALSE(console->templatesRefs.shareButton->Interactable()) << "paused for five seconds";
    // Just past the five-second pause, after which the button has to work again.
    Advance(5.1);
    EXPECT_TRUE(console->templatesRefs.shareButton->Interactable());

    // The first post is refused by #app_towerhaul, the second puts the header into #share-logs,
    // and the third carries the log into that header's thread.
    EXPECT_THAT(slack.Methods(), ElementsAre("chat.postMessage", "chat.postMessage", "chat.postMessage"));
    const std::vector<Request> posts = slack.server.Requests("/api/chat.postMessage");
    EXPECT_EQ(posts[0].Field("channel"), "#app_towerhaul");
    EXPECT_EQ(posts[1].Field("channel"), "#share-logs");
    // The order of the form fields is part of the check, so reordering them in the client fails
    // here.
    EXPECT_THAT(posts[1].FieldNames(), ElementsAre("as_user", "text", "token", "channel"));
    EXPECT_EQ(posts[1].Field("token"), TOKEN);
    // Two lines from SetUp and the one with the token make three.
    EXPECT_THAT(*posts[1].Field("text"), HasSubstr("*Logs Count:* 3 | *From:* "));
    EXPECT_EQ(posts[2].Field("thread_ts"), "1700000000.000100");
    EXPECT_THAT(*posts[2].Field("text"), HasSubstr("*Sharing all logs:*"));
    EXPECT_THAT(*posts[2].Field("text"), HasSubstr("the market has no buyer"));
    // The share succeeded, yet the detour is still reported as a problem, so the missing main
    // channel does not go unnoticed.
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("Channel not found: #app_towerhaul\nSuccessfully sent on the Slack "
                                      "backup channel! Check on #share-logs")));
    ExpectNoTokenAnywhere();
}

TEST_F(SlackTest, ANamedUserGetsTheLogDirectly) {
    OpenShareDialog();
    ChooseUser("ada");
    Send();
    EXPECT_EQ(Message(), "sent on Slack !\n\nuser: ada");
    // The name is turned into an ID first. There is no detour by way of a channel, so only the
    // header and one piece are posted.
    EXPECT_THAT(slack.Methods(), ElementsAre("users.list", "chat.postMessage", "chat.postMessage"));
    EXPECT_EQ(slack.server.Requests("/api/chat.postMessage")[0].Field("channel"), "U1")
        << "the first member whose name matches exactly";
}

TEST_F(SlackTest, AnEmptyNameSendsNothing) {
    OpenShareDialog();
    ChooseUser("");
    // Tapped without Send, because no popup is expected and waiting for one would fail.
    Tap("SharePopup/Box/Yes");
    Step(3);
    EXPECT_TRUE(slack.Methods().empty());
    EXPECT_TRUE(ButtonsUsable());
    // The dialog stays open with its buttons working, so the user can still enter a name.
    EXPECT_TRUE(Named("MainView/SharePopup")->IsActiveSelf());
}

TEST_F(SlackTest, ALongLogIsCutAndARefusedPieceIsAFailure) {
    // Enough text for three pieces, so there is one piece before the refused one and one after it.
    for (int i = 0; i < 900; ++i) Log::Info("Harvested wood at the tree by the river, " + std::to_string(i));
    Advance(1.1);
    // Counted without the refused #app_towerhaul: the header is 1, the first piece 2 and the
    // second piece 3.
    slack.refusePost = 3;  // after the header and the first piece
    OpenShareDialog();
    Send();
    EXPECT_EQ(Status(), "Failure");
    EXPECT_THAT(Message(), HasSubstr("piece 2 of 3: status code: TooManyRequests, reason phrase: Too Many Requests"));
    EXPECT_TRUE(ButtonsUsable());
    const std::vector<Request> posts = slack.server.Requests("/api/chat.postMessage");
    // The four are the refused main channel, the header, the first piece and the refused second
    // piece.
    ASSERT_EQ(posts.size(), 4u) << "the pieces after the refused one are not sent";
    // Index 2 is the first piece, which must be filled right up to the limit. The length is in
    // UTF-16 units, not bytes.
    EXPECT_EQ(LogSharing::Utf16Length(*posts[2].Field("text")), LogSharing::PIECE_LENGTH);
    TakeProblems();
}

TEST_F(SlackTest, AReplyThatIsNoJsonEndsInTheFailurePopup) {
    // The status says success but the body cannot be parsed, so the status alone must not count as
    // a delivered message.
    slack.server.Route("/api/chat.postMessage", Reply{.status = 200, .body = "<html>gateway</html>"});
    OpenShareDialog();
    Send();
    EXPECT_EQ(Status(), "Failure");
    EXPECT_TRUE(ButtonsUsable());
    TakeProblems();
}

TEST_F(SlackTest, AReplyOverTheLimitIsNoReplyAndTheWarningSaysWhy) {
    // The reply is valid JSON that says ok, so only its size can make it fail: the padding alone
    // is 2,097,152 bytes, twice the 1 MiB limit.
    slack.server.Route("/api/chat.postMessage",
                       Reply{.body = R"({"ok":true,"ts":"1.2","padding":")" + std::string(2 << 20, 'p') + R"("})"});
    OpenShareDialog();
    Send();
    EXPECT_EQ(Status(), "Failure");
    // Both parts must be in the same line, so the general failure and its reason cannot be split
    // over two problems.
    EXPECT_THAT(TakeProblems(), Contains(AllOf(HasSubstr("Exception when sending HTTP request: "),
                                               HasSubstr("The reply is longer than 1 MiB"))));
}

// Pairs a token with the words that must follow "the settings file has no" in the popup.
struct TokenCase {
    std::string token;
    const char* missing;
};

// SetUp still runs with the good token, so the tools start normally and only the share itself
// meets the bad one.
class SlackTokenTest : public SlackTest, public testing::WithParamInterface<TokenCase> {};

/// A missing token, or one that is no token and could end its part of the form early, counts as none.
TEST_P(SlackTokenTest, WithoutAWellFormedBotTokenTheFailureSaysWhatIsMissing) {
    Settings::Current().slack.botToken = GetParam().token;
    OpenShareDialog();
    Send();
    EXPECT_EQ(Status(), "Failure");
    EXPECT_THAT(Message(), HasSubstr(std::string("the settings file has no ") + GetParam().missing));
    // The token is checked before the first request, so a malformed one does not reach the network
    // at all.
    EXPECT_TRUE(slack.Methods().empty());
    TakeProblems();
}

// Begins with "well-formed", so an empty token and a malformed one give different messages and
// neither text can pass for the other.
constexpr const char* MALFORMED = "well-formed slack.botToken";
// Covers a missing token, blanks only, a line break that could start a new header, a trailing
// blank, a tab, a zero byte and an overlong text. The zero byte needs the explicit length of 6, or
// the string would end before it. Cases are named by index because test names may not hold such
// characters.
INSTANTIATE_TEST_SUITE_P(Tokens, SlackTokenTest,
                         testing::Values(TokenCase{"", "slack.botToken"}, TokenCase{"   ", MALFORMED},
                                         TokenCase{TOKEN + "\r\nX-Injected: 1", MALFORMED},
                                         TokenCase{TOKEN + " ", MALFORMED}, TokenCase{"xoxb-1\t2", MALFORMED},
                                         TokenCase{std::string("xoxb-\0", 6), MALFORMED},
                                         TokenCase{std::string(5000, 'a'), MALFORMED}),
                         [](const testing::TestParamInfo<TokenCase>& info) { return std::to_string(info.index); });

TEST_F(SlackTest, AnUnreachableWorkspaceIsReportedAsNoResponse) {
    // Set after SetUp, so the tools are already running when the address stops answering.
    Settings::Current().slack.apiUrl = LoopbackServer::DeadUrl();
    OpenShareDialog();
    Send();
    EXPECT_THAT(Message(), HasSubstr("No response from request"));
    EXPECT_THAT(TakeProblems(),
                Contains(HasSubstr("InGameEditor: Sharing Logs: Exception when sending HTTP request: ")));
}

// The message comes first because its ts names the thread, and the list turns share-logs into C1.
// The first upload is refused, so the channel is joined and the upload repeated.
TEST_F(SlackTest, TheFileFlowJoinsTheChannelOnceAndUploadsIntoTheThread) {
    console->ShareLogsWithFile();
    Finish();
    EXPECT_EQ(Status(), "Successfully");
    EXPECT_THAT(slack.Methods(), ElementsAre("chat.postMessage", "conversations.list", "files.upload",
                                             "conversations.join", "files.upload"));
    EXPECT_THAT(slack.joined, ElementsAre("C1"));
    // The last upload is the accepted one, sent after the join.
    const Request upload = slack.server.Requests("/api/files.upload").back();
    EXPECT_THAT(upload.FieldNames(), ElementsAre("title", "token", "channels", "content", "filename", "thread_ts"));
    EXPECT_EQ(upload.Field("channels"), "C1");
    // The repeated upload must still carry the thread, or the file would land beside the message
    // and not under it.
    EXPECT_EQ(upload.Field("thread_ts"), "1700000000.000100");
    EXPECT_EQ(upload.Field("filename"), *upload.Field("title") + ".txt");
    // Only the fixed start is compared. It holds the version, the build, the app and the date,
    // with month and day written without leading zeros.
    EXPECT_THAT(*upload.Field("title"), testing::StartsWith("logs_1.0.0(1)_towerhaul_2025_6_1 "));
    EXPECT_THAT(*upload.Field("content"),
                testing::StartsWith("App: Towerhaul | Version: 1.0.0 | Build: 1\nLogs Count: 2"));
    TakeProblems();
}

TEST_F(SlackTest, TheFileFlowFailsForAMemberWhoIsNotThere) {
    OpenShareDialog();
    // This name is in none of the workspace's member entries, so the list arrives but the look-up
    // finds nothing.
    ChooseUser("bob");
    console->ShareLogsWithFile();
    Finish();
    EXPECT_THAT(Message(), HasSubstr("no corresponding user ID for bob"));
    EXPECT_TRUE(Named("MainView/SharePopup")->IsActiveSelf()) << "the confirmation stays open";
    TakeProblems();
}

TEST_F(SlackTest, TheFileFlowWithoutTheMemberListIsAnError) {
    // Here the list itself cannot be fetched, which must read differently from a list that lacks
    // the name.
    Settings::Current().slack.apiUrl = LoopbackServer::DeadUrl();
    OpenShareDialog();
    ChooseUser("ada");
    console->ShareLogsWithFile();
    Finish();
    EXPECT_THAT(Message(), HasSubstr("No response from users list"));
    EXPECT_THAT(TakeProblems(), Contains("InGameEditor: Sharing Logs: No response from users list"));
}

// Breaks one step of the upload flow per row and leaves the others healthy, then compares the
// popup and the logged lines word for word, spaces and line breaks included.
TEST_F(SlackTest, EachStepOfTheFileFlowFailsWithItsOwnWords) {
    // The body is valid JSON, so the failure comes from the status and not from parsing.
    const Reply down{.status = 500, .body = "{}"};
    struct Case {
        const char* path;
        Reply reply;
        // Empty means the default channel; otherwise the name is chosen in the dialog before the
        // upload starts.
        const char* user;
        const char* message;
        // The expected lines in their order, without the prefix that the console puts before its
        // own messages.
        std::vector<std::string> logged;
    };
    // The channel rows come before the user rows, so the dialog has not been opened in any of
    // them, which fits their first line about a missing destination list. The join rows leave the
    // upload route as it is: its refusal is what leads the client to join at all.
    const Case cases[] = {
        {"/api/chat.postMessage",
         down,
         "",
         "Error sending data to slack channel\n#share-logs\n\nstatus code: InternalServerError, reason phrase: "
         "Internal Server Error",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when sending request to slack channel: #share-logs: status code: InternalServerError, reason phrase: "
          "Internal Server Error",
          "Error sending data to slack channel: #share-logs\nstatus code: InternalServerError, reason phrase: Internal "
          "Server Error"}},
        {"/api/chat.postMessage",
         Reply{.body = R"({"ok":false,"error":"invalid_auth"})"},
         "",
         "Error sending data to slack channel\n#share-logs\n\ninvalid_auth status code: OK, reason phrase: OK",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when sending request to slack channel: #share-logs: invalid_auth status code: OK, reason phrase: OK",
          "Error sending data to slack channel: #share-logs\ninvalid_auth status code: OK, reason phrase: OK"}},
        {"/api/conversations.list",
         down,
         "",
         "Error sending data to slack channel\n#share-logs\n\nstatus code: InternalServerError, reason phrase: "
         "Internal Server Error",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when when getting channel id: #share-logs: status code: InternalServerError, reason phrase: Internal "
          "Server Error",
          "Error sending data to slack channel: #share-logs\nstatus code: InternalServerError, reason phrase: Internal "
          "Server Error"}},
        {"/api/conversations.list",
         Reply{.body = R"({"ok":false,"error":"missing_scope"})"},
         "",
         "Error sending data to slack channel\n#share-logs\n\nmissing_scopestatus code: OK, reason phrase: OK",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when when getting channel id: #share-logs: missing_scopestatus code: OK, reason phrase: OK",
          "Error sending data to slack channel: #share-logs\nmissing_scopestatus code: OK, reason phrase: OK"}},
        {"/api/conversations.list",
         Reply{.body = R"({"ok":true,"channels":[]})"},
         "",
         "Error sending data to slack channel\n#share-logs\n\nno corresponding channel ID for share-logs",
         {"Exception when getting channel from dropdown. No destination list exists",
          "No corresponding channel ID found with this channel name: share-logs",
          "Error sending data to slack channel: #share-logs\nno corresponding channel ID for share-logs"}},
        {"/api/files.upload",
         down,
         "",
         "Error sending data to slack channel\n#share-logs\n\nstatus code: InternalServerError, reason phrase: "
         "Internal Server Error",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when sending file to slack channel: #share-logs: status code: InternalServerError, reason phrase: "
          "Internal Server Error",
          "Error sending data to slack channel: #share-logs\nstatus code: InternalServerError, reason phrase: Internal "
          "Server Error"}},
        {"/api/files.upload",
         Reply{.body = R"({"ok":false,"error":"invalid_blocks"})"},
         "",
         "Error sending data to slack channel\n#share-logs\n\ninvalid_blocks status code: OK, reason phrase: OK",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when sending request to slack channel: #share-logs: invalid_blocks status code: OK, reason phrase: OK",
          "Error sending data to slack channel: #share-logs\ninvalid_blocks status code: OK, reason phrase: OK"}},
        {"/api/conversations.join",
         down,
         "",
         "Error sending data to slack channel\n#share-logs\n\nnot_in_channel status code: InternalServerError, reason "
         "phrase: Internal Server Error",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when sending request when joining channel: #share-logs: not_in_channel status code: "
          "InternalServerError, reason phrase: Internal Server Error",
          "Error sending data to slack channel: #share-logs\nnot_in_channel status code: InternalServerError, reason "
          "phrase: Internal Server Error"}},
        {"/api/conversations.join",
         Reply{.body = R"({"ok":false,"error":"is_archived"})"},
         "",
         "Error sending data to slack channel\n#share-logs\n\nis_archived status code: OK, reason phrase: OK",
         {"Exception when getting channel from dropdown. No destination list exists",
          "Error when joining slack channel: #share-logs: is_archived status code: OK, reason phrase: OK",
          "Error sending data to slack channel: #share-logs\nis_archived status code: OK, reason phrase: OK"}},
        {"/api/users.list",
         down,
         "ada",
         "Error sending data to slack user\nada\n\nstatus code: InternalServerError, reason phrase: Internal Server "
         "Error",
         {"Error when sending request to slack user: ada: status code: InternalServerError, reason phrase: Internal "
          "Server Error",
          "Error sending data to slack user: ada\nstatus code: InternalServerError, reason phrase: Internal Server "
          "Error"}},
        {"/api/files.upload",
         down,
         "ada",
         "Error sending data to slack user\nada\n\nstatus code: InternalServerError, reason phrase: Internal Server "
         "Error",
         {"Error when sending file to slack channel: ada: status code: InternalServerError, reason phrase: Internal "
          "Server Error",
          "Error sending data to slack user: ada\nstatus code: InternalServerError, reason phrase: Internal Server "
          "Error"}},
        {"/api/files.upload",
         Reply{.body = R"({"ok":false,"error":"not_in_channel"})"},
         "ada",
         "Error sending data to slack user\nada\n\nnot_in_channel status code: OK, reason phrase: OK",
         {"Error when sending request to slack channel: ada: not_in_channel status code: OK, reason phrase: OK",
          "Error sending data to slack user: ada\nnot_in_channel status code: OK, reason phrase: OK"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.path) + " " + each.reply.body);
        // A new workspace for each row, so no channel is joined yet and the join step is reached
        // again.
        FakeSlack workspace;
        // Replaces just this path; the steps before it answer normally and let the flow get that
        // far.
        workspace.server.Route(each.path, each.reply);
        workspace.Configure();
        // The log keeps growing over the rows, so only lines from this index on belong to the
        // current one.
        const std::size_t before = Logged().size();
        if (*each.user) {
            OpenShareDialog();
            ChooseUser(each.user);
        }
        console->ShareLogsWithFile();
        Finish();
        std::vector<std::string> logged;
        const std::vector<std::string> all = Logged();
        for (std::size_t i = before; i < all.size(); ++i) {
            const std::string& line = all[i];
            // Other parts of the program may log in between, so only lines with the console's
            // prefix are kept, and the prefix is cut off.
            if (line.starts_with(console->debugLogID)) logged.push_back(line.substr(console->debugLogID.size()));
        }
        EXPECT_EQ(Message(), each.message);
        EXPECT_EQ(logged, each.logged);
        // Waits out the five-second pause after a share, so the next row can use the button again.
        Advance(5.1);
        // A failed share leaves the dialog open, and the next row has to begin with it closed.
        if (Named("MainView/SharePopup")->IsActiveSelf()) Tap("SharePopup/Box/No");
        TakeProblems();
    }
}

TEST_F(SlackTest, TheFileGoesToANamedUserAndTheNextShareToAChannelAgain) {
    OpenShareDialog();
    ChooseUser("ada");
    console->ShareLogsWithFile();
    Finish();
    EXPECT_EQ(Message(), "sent on Slack !\n\nuser: ada");
    EXPECT_THAT(slack.Methods(), ElementsAre("users.list", "chat.postMessage", "files.upload"));
    // The upload goes straight to the member's ID, which needs no join, so each method is called
    // once.
    EXPECT_EQ(slack.server.Requests("/api/files.upload").back().Field("channels"), "U1");

    // The share button is paused after the first share and could not be tapped earlier.
    Advance(5.1);
    OpenShareDialog();
    Tap("SharePopup/Box/Destination");
    // Goes back from the named user to a channel. The name typed before must no longer decide
    // where the log is sent.
    Tap(Named("Item 2"));
    Send();
    // Were this flag still set, the second share would go to ada again.
    EXPECT_FALSE(console->custom);
    EXPECT_EQ(Message(), "sent on Slack !\n\nCheck on #share-logs");
}

// Both look-ups return the ID, or "-1" with the reason in the error text. The same string is
// passed each time, and each failure replaces its content.
TEST(SlackLookUpTest, FindsExactNamesAndExplainsWhatItCannotRead) {
    std::string error;
    // The lower-case entry stands first, so a look-up that ignores case would return U1.
    EXPECT_EQ(
        SlackClient::FindUserID("Ada", R"({"members":[{"name":"ada","id":"U1"},{"name":"Ada","id":"U2"}]})", error),
        "U2");
    EXPECT_EQ(error, "");
    // An error reply parses but has no channel list, and it is reported as a name that was not
    // found, not as a parsing error.
    EXPECT_EQ(SlackClient::FindChannelID("qa", R"({"ok":false,"error":"invalid_auth"})", error), "-1");
    EXPECT_EQ(error, "no corresponding channel ID for qa");
    // An empty body is no JSON at all, which gives the other message.
    EXPECT_EQ(SlackClient::FindUserID("ada", "", error), "-1");
    EXPECT_EQ(error, "invalid parsing from slack response");
}

TEST(ListSeparationTest, CutsAtTheLimitWithoutSplittingACharacter) {
    // Exactly twice the limit of 39,500, so there must be no empty third piece.
    EXPECT_EQ(LogSharing::ListSeparation(std::string(79'000, 'a')).size(), 2u);
    const std::vector<std::string> pieces = LogSharing::ListSeparation(std::string(40'001, 'a'));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].size(), 39'500u);
    // The rest after the first piece: 40,001 less 39,500.
    EXPECT_EQ(pieces[1].size(), 501u);

    // A character beyond the first plane counts two units, as Slack counts them, and stays whole.
    const std::string text = std::string(39'499, 'a') + "\xF0\x9F\x8C\xB2" + "b";
    const std::vector<std::string> cut = LogSharing::ListSeparation(text);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], std::string(39'499, 'a'));
    EXPECT_EQ(cut[1],
              "\xF0\x9F\x8C\xB2"
              "b");
    // The accented letter is two bytes but one unit and the tree sign four bytes but two units,
    // which makes three.
    EXPECT_EQ(LogSharing::Utf16Length("\xC3\xA9\xF0\x9F\x8C\xB2"), 3u);
}

}  // namespace
}  // namespace devtools
