/*
 * Follows calls from RequestHandler and WebRequest over a real loopback connection, so what is
 * checked is what arrived at the server: path, form fields, their order and their values. Game
 * calls through Post get one set of standard fields; back-office calls through PostAsAdmin get
 * another and need the member's session. The other half is about answers: each bad reply, refused
 * connection or timeout has to settle the promise. Tests change the shared settings and session,
 * so a session is opened just before the calls that need it.
 */
#include "backend/requests/request_handler.h"

#include "backend/backoffice/member_controller.h"
#include "backend/requests/web_request.h"
#include "core/storage/data_cache.h"
#include "engine/system/app_info.h"
#include "engine/system/device.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

const std::string OK = R"({"status":1,"data":{"answer":42}})";

/// Our backend on loopback, over HTTPS as in production.
class RequestHandlerTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Settings::Current().backend.apiHost = server.Host();
        Settings::Current().caFile = server.CaFile();
        // Catch-all reply, so a test adds routes only where it needs a different answer. A more
        // exact route goes before it.
        server.Route("/*", {.body = OK});
    }

    LoopbackServer server{LoopbackServer::Scheme::HTTPS};
};

TEST_F(RequestHandlerTest, AGameCallCarriesTheCallersFieldsThenTheStandardOnes) {
    Device::SetLocale("fr");
    const JSONObjectPtr fields = JSONObject::Create({{"score", 12}, {"profile", JSONObject::Create({{"a", "b"}})}});
    // The caller's own "device" is overwritten in place: it keeps its third position in the form
    // but arrives as "android".
    fields->Add("device", "pc");
    const auto call = RequestHandler::Post("/signed/score/save", fields);
    Settle(call);

    ASSERT_TRUE(call.IsResolved());
    EXPECT_EQ(call.Result()->Data["answer"]->AsInt(), 42);
    const Request arrived = server.Requests().at(0);
    EXPECT_EQ(arrived.method, "POST");
    EXPECT_EQ(arrived.path, "/tarvex.towerhaul/signed/score/save");
    // The timestamp goes with this signed route; the public call further down has none.
    EXPECT_THAT(arrived.FieldNames(),
                ElementsAre("score", "profile", "device", "timestamp", "app_version", "language"));
    EXPECT_EQ(arrived.Field("profile"), R"({"a":"b"})");
    EXPECT_EQ(arrived.Field("device"), "android");
    EXPECT_EQ(arrived.Field("timestamp"), std::to_string(DataCache::GetTimeStamp()));
    EXPECT_EQ(arrived.Field("app_version"), std::string(AppInfo::Version()));
    EXPECT_EQ(arrived.Field("language"), "fr");
    // The standard fields are written into the caller's own object, so one reused for a second
    // call already contains them.
    EXPECT_EQ(fields["device"].ToText(), "android") << "the caller sees the fields";

    // The locale "de" is sent as "en", while "fr" above went out unchanged.
    Device::SetLocale("de");
    Settle(RequestHandler::Post("/public/ping"));
    const Request plain = server.Requests().at(1);
    // Here the caller gave no "device", so it comes last, after the fields added before it.
    EXPECT_THAT(plain.FieldNames(), ElementsAre("app_version", "language", "device"));
    EXPECT_EQ(plain.Field("language"), "en");
}

TEST_F(RequestHandlerTest, AnAbsoluteRouteIsPostedAsItStands) {
    LoopbackServer other;
    other.Route("/elsewhere", {.body = OK});
    // Neither host nor slugs are put in front and the query survives, but the standard fields are
    // still added to the form.
    Settle(RequestHandler::Post(other.Url("/elsewhere?x=1")));
    EXPECT_EQ(other.Requests().at(0).query, "x=1");
    EXPECT_EQ(other.Requests().at(0).Field("device"), "android");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequestHandlerTest, TheUrlHoldsTheSlugsThatAreKnown) {
    EXPECT_EQ(RequestHandler::GetURL("/r", "https://h", "org", "app"), "https://h/org.app/r");
    EXPECT_EQ(RequestHandler::GetURL("/r", "https://h", "org"), "https://h/org/r");
    EXPECT_EQ(RequestHandler::GetURL("/r", "https://h", std::nullopt, "app"), "https://h/app/r");
    // An empty slug is not an absent one: two empty strings still produce the dot, while two
    // absent slugs give "api".
    EXPECT_EQ(RequestHandler::GetURL("/r", "https://h", std::string(), std::string()), "https://h/./r");
    EXPECT_EQ(RequestHandler::GetURL("/r", "https://h"), "https://h/api/r");
    EXPECT_EQ(RequestHandler::GetURL("https://x/y", "https://h", "org", "app"), "https://x/y");

    // PostAsAdmin refuses to send without a session, so one has to be open before the paths can be
    // seen.
    MemberController::Session().Open(JSONObject::Create({{"token", "t"}}));
    Settle(RequestHandler::PostAsAdmin("/admin/a", {.useAppSlug = false}));
    // Turning off the organisation slug alone leaves the path with both slugs. Turning off the app
    // slug alone gives "tarvex", and turning off both gives "api".
    Settle(RequestHandler::PostAsAdmin("/admin/b", {.useOrgSlug = false}));
    Settle(RequestHandler::PostAsAdmin("/admin/c", {.useOrgSlug = false, .useAppSlug = false}));
    EXPECT_EQ(server.Requests("/tarvex/admin/a").size(), 1u);
    EXPECT_EQ(server.Requests("/tarvex.towerhaul/admin/b").size(), 1u);
    EXPECT_EQ(server.Requests("/api/admin/c").size(), 1u);
}

TEST_F(RequestHandlerTest, ABackOfficeCallNeedsAnOpenSession) {
    // Refused before anything is sent, so the server counts only the two calls that follow.
    const auto refused = RequestHandler::PostAsAdmin("/app-admin/application/update");
    ASSERT_TRUE(refused.IsFaulted()) << "at once";
    EXPECT_EQ(CodeOf(refused.Failure()), ERROR_STATUS::NOT_LOGGED_IN);
    EXPECT_EQ(MessageOf(refused.Failure()), "You are not logged in.");

    // `noCredentials` lets a call out without a session. It carries the device fields but no
    // token.
    Settle(RequestHandler::PostAsAdmin("/app-admin/x", {.noCredentials = true}));
    MemberController::Session().Open(JSONObject::Create({{"token", "secret-token"}, {"deviceId", "d1"}}));
    const JSONObjectPtr fields = JSONObject::Create({{"name", "N"}});
    Settle(RequestHandler::PostAsAdmin("/signed/admin/y", {.parameters = fields}));

    const std::vector<Request> arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_THAT(arrived[0].FieldNames(), ElementsAre("device", "deviceId"));
    EXPECT_EQ(arrived[0].Field("deviceId"), "ADMIN_" + Device::UniqueIdentifier());
    // A back-office call on a signed route gets no timestamp, version or language, and its device
    // reads "editor" where a game call says "android".
    EXPECT_THAT(arrived[1].FieldNames(), ElementsAre("name", "device", "deviceId", "token"));
    EXPECT_EQ(arrived[1].Field("device"), "editor");
    EXPECT_EQ(arrived[1].Field("token"), "secret-token");
    // The token has to reach the server but stay out of the log.
    for (const std::string& line : Logged()) EXPECT_THAT(line, Not(HasSubstr("secret-token")));
}

TEST_F(RequestHandlerTest, AWrongTokenLogsTheMemberOutOnlyAfterABackOfficeCall) {
    // Both calls get the same answer, so the difference in the session afterwards comes from the
    // kind of call. The game call leaves it open.
    server.Route("/*", {.body = R"({"status":0,"errors":[{"code":601,"message":"Wrong token"}]})"});
    MemberController::Session().Open(JSONObject::Create({{"token", "t"}}));
    const auto game = RequestHandler::Post("/public/x");
    EXPECT_EQ(CodeOf(FailureOf(game)), ERROR_STATUS::WRONG_TOKEN);
    EXPECT_TRUE(MemberController::IsSessionOpen());

    const auto admin = RequestHandler::PostAsAdmin("/admin/x");
    EXPECT_EQ(CodeOf(FailureOf(admin)), ERROR_STATUS::WRONG_TOKEN);
    EXPECT_EQ(MessageOf(admin.Failure()), "Wrong token");
    EXPECT_FALSE(MemberController::IsSessionOpen());
}

TEST_F(RequestHandlerTest, EveryKindOfBadAnswerSettlesTheCallOnce) {
    server.Route("/tarvex.towerhaul/html", {.body = "<html><body>Bad gateway</body></html>"});
    server.Route("/tarvex.towerhaul/empty-error", {.body = R"({"status":0})"});
    server.Route("/tarvex.towerhaul/odd-error", {.body = R"({"status":0,"errors":[3]})"});
    server.Route("/tarvex.towerhaul/broken", {.body = R"({"status":1}}})"});
    // The body is a good envelope, so the failure comes from the HTTP status alone.
    server.Route("/tarvex.towerhaul/server-error", {.status = 500, .body = OK});
    server.Route("/tarvex.towerhaul/cut", {.body = OK, .cutOff = true});
    // Its certificate is not covered by the CA file in the settings, so the connection fails
    // before a request is sent, which the last check confirms.
    LoopbackServer untrusted(LoopbackServer::Scheme::HTTPS);
    const struct {
        std::string route;
        std::string message;
    } cases[] = {
        {"/html", "not a JSON object"},
        {"/empty-error", "without an error"},
        {"/odd-error", "not an object"},
        {"/broken", "not JSON"},
        {"/server-error", "HTTP/1.1 500"},
        {"/cut", "partial"},
        {LoopbackServer::DeadUrl("/public"), "Cannot connect"},
        {untrusted.Url("/public"), "certificate"},
    };
    for (const auto& [route, message] : cases) {
        // Counts how often the promise settles. The extra frames after the failure would reveal a
        // second time.
        int settled = 0;
        const auto call = RequestHandler::Post(route).Finally([&] { ++settled; });
        const std::exception_ptr failure = FailureOf(call);
        EXPECT_THAT(MessageOf(failure), HasSubstr(message)) << route;
        // These failures carry no backend error code, which separates them from an error the
        // backend reported in its envelope.
        EXPECT_FALSE(CodeOf(failure)) << route;
        Step(3);
        EXPECT_EQ(settled, 1) << route;
    }
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(RequestHandlerTest, ASilentServerTimesOutAfterTheSettingsMilliseconds) {
    server.Hold();
    const auto call = RequestHandler::Post("/public/slow");
    // The request has to be at the server first, so that the wait measured below is for the answer
    // and not for the connection.
    ASSERT_TRUE(Await([&] { return !server.Requests().empty(); }));
    // Four steps of 1 leave the call pending and two more, six in all, fault it, so the limit lies
    // in between.
    Step(4, 1);
    EXPECT_TRUE(call.IsPending());
    Step(2, 1);
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_EQ(MessageOf(call.Failure()), Http::TIMED_OUT);
    server.Release();
}

TEST_F(RequestHandlerTest, WithoutAnAddressOnlyAbsoluteRoutesGoOut) {
    Settings::Current().backend.apiHost.clear();
    // With a session open, the back-office call can fail only for want of an address, not for want
    // of a login.
    MemberController::Session().Open(JSONObject::Create({{"token", "t"}}));
    EXPECT_THAT(MessageOf(FailureOf(RequestHandler::Post("/public/x"))), HasSubstr("backend.apiHost"));
    EXPECT_THAT(MessageOf(FailureOf(RequestHandler::PostAsAdmin("/admin/x"))), HasSubstr("backend.apiHost"));
    EXPECT_TRUE(server.Requests().empty());

    LoopbackServer other;
    other.Route("/*", {.body = OK});
    const auto game = RequestHandler::Post(other.Url("/game"));
    const auto admin = RequestHandler::PostAsAdmin(other.Url("/admin"));
    Settle(game);
    Settle(admin);
    EXPECT_TRUE(game.IsResolved());
    EXPECT_TRUE(admin.IsResolved());
    // A back-office call to an absolute route still carries the session's token.
    EXPECT_EQ(other.Requests("/admin").at(0).Field("token"), "t");
}

TEST_F(RequestHandlerTest, AFileMakesTheFormMultipart) {
    // Begins with the PNG signature, which is what the type is recognised by below. The letter P
    // and the backslash end the two hex escapes, which would otherwise take in further hex digits.
    const std::string png = "\x89PNG\r\n\x1a\n-pixels-";
    const JSONObjectPtr empty = JSONObject::Create();
    Settle(WebRequest::PostRequest(server.Url("/upload"), empty, 5000, FormFile({png.begin(), png.end()}, "shot.PNG")));
    Settle(WebRequest::PostRequest(server.Url("/upload"), nullptr, 5000, FormFile({'{', '}'}, "data.json")));
    // An empty field object is given a placeholder entry, visible to the caller afterwards.
    // Passing null for the fields is accepted too.
    EXPECT_EQ(empty["Fill"].ToText(), "Empty");

    const std::vector<Request> arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_THAT(arrived[0].Header("Content-Type").value_or(""), StartsWith("multipart/form-data"));
    // The file part comes first, before the ordinary fields, so `form[0]` is the file in both
    // requests.
    EXPECT_THAT(arrived[0].FieldNames(), ElementsAre("file", "Fill"));
    EXPECT_EQ(arrived[0].form[0].fileName, "shot.PNG");
    EXPECT_EQ(arrived[0].form[0].contentType, "image/png") << "by the signature, since PNG in capitals is unknown";
    EXPECT_EQ(arrived[0].Field("file"), png);
    EXPECT_EQ(arrived[1].form[0].contentType, "text/json");

    // A file that can't be read faults the call at once and nothing is sent, so the server still
    // counts two. Its name is taken from the path without the file having to exist.
    const auto unreadable =
        WebRequest::PostRequest(server.Url("/upload"), {}, 5000, FormFile::FromPath(DataDir() / "missing.png"));
    EXPECT_TRUE(unreadable.IsFaulted());
    EXPECT_EQ(FormFile::FromPath("/a/b/c.png").Name, "c.png");
    Step(2);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RequestHandlerTest, TheOtherRequestsReadWhatComesBack) {
    server.Route("/missing", {.status = 404, .body = R"({"why":"gone"})"});
    server.Route("/list.json", {.body = "[1,2]"});
    server.Route("/text", {.body = "plain words"});
    // GetRequest hands back the JSON body even with a 404, whereas DownloadTextFile treats the
    // same answer as a failure.
    const auto got = WebRequest::GetRequest(server.Url("/missing"));
    const auto text = WebRequest::DownloadTextFile(server.Url("/text"));
    const auto refused = WebRequest::DownloadTextFile(server.Url("/missing"));
    const auto list = WebRequest::DownloadJSON(server.Url("/list.json"));
    const auto none = WebRequest::DownloadJSON(server.Url("/text"));
    // Each answer comes in its own time.
    Settle(got);
    Settle(text);
    Settle(refused);
    Settle(list);
    Settle(none);
    EXPECT_EQ(got.Result()["why"].ToText(), "gone");
    EXPECT_EQ(text.Result(), "plain words");
    EXPECT_TRUE(refused.IsFaulted());
    // Valid JSON of the wrong kind resolves to null, while text that is not JSON faults and names
    // the address.
    EXPECT_FALSE(list.Result()) << "an array is no object";
    EXPECT_EQ(MessageOf(none.Failure()), "Can't parse content at url : " + server.Url("/text"));
}

TEST_F(RequestHandlerTest, AQueryIsPercentEncoded) {
    // The space, "&" and "=" inside names and values are escaped, so they can't be taken for
    // separators. An address that already has a query is continued with "&" instead of a second
    // "?".
    const JSONObjectPtr query = JSONObject::Create({{"a", 1}, {"b c", "x&y=z"}});
    EXPECT_EQ(WebRequest::BuildQueryString("https://h/p", query), "https://h/p?a=1&b%20c=x%26y%3Dz");
    EXPECT_EQ(WebRequest::BuildQueryString("https://h/p?k=v", query), "https://h/p?k=v&a=1&b%20c=x%26y%3Dz");
}

}  // namespace
}  // namespace backend
