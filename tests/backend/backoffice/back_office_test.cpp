/*
 * Runs the back office controllers against two loopback servers, one in the place of the API host
 * and one in the place of the identity service. A test points the settings at them, routes a
 * canned JSON reply, waits for the asynchronous result, and then checks both the objects read from
 * the reply and the request that the server recorded. The session of MemberController is the state
 * that the calls share: the profile and the publisher identities are refused with NOT_LOGGED_IN
 * until it is open. Several tests read a result without waiting, which also proves that the answer
 * was there at once.
 */
#include "backend/backoffice/member_controller.h"
#include "backend/backoffice/zindle.h"
#include "backend/content/media.h"
#include "backend/requests/request_handler.h"
#include "core/services/application_controller.h"
#include "engine/system/device.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

class BackOfficeTest : public BackendTest {
protected:
    // The settings are written after the base set-up. apiHost takes a bare host, since the client
    // adds the scheme, while identityServiceUrl takes a whole address. The HTTPS server has its
    // own certificate authority, so caFile must name it or the client has no ground to accept the
    // connection.
    void SetUp() override {
        BackendTest::SetUp();
        Settings::Current().backend.apiHost = server.Host();
        Settings::Current().backend.identityServiceUrl = identities.Url("/");
        Settings::Current().caFile = server.CaFile();
    }

    // Opens the session from a token in hand, without a request. The first request that a server
    // records is then the call under test, and its token field is "t0".
    void LogIn() { MemberController::Session().Open(JSONObject::Create({{"token", "t0"}})); }

    LoopbackServer server{LoopbackServer::Scheme::HTTPS};
    LoopbackServer identities;
};

TEST_F(BackOfficeTest, ALoginOpensTheSessionOnce) {
    server.Route("/tarvex.towerhaul/public/member/login",
                 {.body = R"({"status":1,"data":{"token":"t1","deviceId":"phone-7"}})"});
    const auto login = MemberController::Login("ada@example.test", "hunter2");
    Settle(login);
    ASSERT_TRUE(login.IsResolved());
    EXPECT_TRUE(MemberController::IsSessionOpen());
    EXPECT_EQ(MemberController::Session().DeviceId, "phone-7");
    // Sessions are held by environment: a login for the default one leaves the LOCAL one closed.
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
    const Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.Field("mail"), "ada@example.test");
    EXPECT_EQ(sent.Field("password"), "hunter2");
    // The form carries the password in the clear, as checked just above, but no logged line may
    // contain it.
    for (const std::string& line : Logged()) EXPECT_THAT(line, Not(HasSubstr("hunter2")));

    // With the session open, a second login resolves at once with false and posts nothing, so
    // there is no Settle here and the server still counts one request.
    const auto again = MemberController::Login("ada@example.test", "hunter2");
    ASSERT_TRUE(again.IsResolved());
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(server.Requests().size(), 1u);

    // LogOut without an argument closes the default environment only, so the LOCAL session opened
    // here must outlive it.
    MemberController::Session(ENVIRONMENT::LOCAL).Open(JSONObject::Create({{"token", "l"}}));
    MemberController::LogOut();
    EXPECT_FALSE(MemberController::IsSessionOpen());
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
}

// The reply reports success each time, so only the check of the token itself can keep the session
// closed.
TEST_F(BackOfficeTest, ALoginWhoseTokenIsNoTokenLeavesTheSessionClosed) {
    // The doubled backslashes put JSON escapes into the body. The parser turns them into a real
    // line break and a real zero character, which is what the token check then meets. The other
    // cases are a blank, an empty, a spaced and an overlong token.
    for (const std::string& token : {std::string("   "), std::string(""), std::string("t1\\r\\nX-Injected: 1"),
                                     std::string("t 1"), std::string(5000, 't'), std::string("t1\\u0000")}) {
        server.Route("/*", {.body = R"({"status":1,"data":{"token":")" + token + R"(","deviceId":"phone-7"}})"});
        Settle(MemberController::Login("ada@example.test", "hunter2"));
        EXPECT_FALSE(MemberController::IsSessionOpen()) << token;
    }
    // The counterpart: letters, digits and the marks . - _ ~ + / = are all accepted, so the check
    // must not be narrowed to letters and digits.
    server.Route("/*", {.body = R"({"status":1,"data":{"token":"t1.a-b_c~d+e/f==","deviceId":"phone-7"}})"});
    Settle(MemberController::Login("ada@example.test", "hunter2"));
    EXPECT_TRUE(MemberController::IsSessionOpen());
}

// A status of 0 makes the login fail even though the reply itself arrived, and the code 600 in its
// errors comes out as WRONG_PASSWORD. DeviceId then keeps its default, made of "ADMIN_" and the
// identifier of the device.
TEST_F(BackOfficeTest, ARefusedLoginLeavesTheSessionClosed) {
    server.Route("/*", {.body = R"({"status":0,"errors":[{"code":600,"message":"Wrong password"}]})"});
    EXPECT_EQ(CodeOf(FailureOf(MemberController::Login("a", "b"))), ERROR_STATUS::WRONG_PASSWORD);
    EXPECT_FALSE(MemberController::IsSessionOpen());
    EXPECT_EQ(MemberController::Session().DeviceId, "ADMIN_" + Device::UniqueIdentifier());
}

TEST_F(BackOfficeTest, TheProfileRecordsTheApplicationsThatAreNotArchived) {
    // The refusal is there without waiting, as the session is looked at before anything is sent.
    EXPECT_EQ(CodeOf(MemberController::GetProfile().Failure()), ERROR_STATUS::NOT_LOGGED_IN);
    LogIn();
    server.Route("/api/admin/member/get", {.body = R"({"status":1,"data":{"profile":{"Organizations":[
        {"name":"Tarvex","slug":"tarvex","Applications":[
            {"name":"Old","slug":"old","OrganizationSlug":"tarvex","isArchived":true},
            {"name":"New","slug":"new","OrganizationSlug":"tarvex"}]}]}}})"});
    const auto profile = MemberController::GetProfileAndAddInCache();
    Settle(profile);
    ASSERT_TRUE(profile.IsResolved());
    ASSERT_EQ(profile.Result()->Organizations.size(), 1u);
    // The profile keeps both applications. The archived flag matters only for what is recorded in
    // ApplicationController, where "new" is found and "old" is not. "new" has no isArchived at
    // all, so a missing flag counts as not archived.
    EXPECT_EQ(profile.Result()->Organizations[0]->Applications.size(), 2u);
    EXPECT_TRUE(ApplicationController::GetOne("new"));
    EXPECT_FALSE(ApplicationController::GetOne("old"));
    const Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.Field("withOrganizations"), "true");
    EXPECT_EQ(sent.Field("token"), "t0");

    // An object without any organizations must give an empty list and not an error.
    MemberProfile empty;
    empty.Init(JSONObject::Create());
    EXPECT_TRUE(empty.Organizations.empty());
}

TEST_F(BackOfficeTest, AnAddressWithSecretsKeepsItsQueryAndShowsNoneOfThem) {
    const auto withSecrets = [](std::string url) {
        url.insert(url.find("://") + 3, "user-s3cret:password-s3cret@");
        return url;
    };
    // Nothing answers but with 404, so that whatever names an address on a failure does.
    Settings::Current().backend.apiHost = "user-s3cret:password-s3cret@" + server.Host() + "?key=key-s3cret";
    // The address has both a path and a query. The path of a request must go between the two, so
    // "/ids?key=..." leads to "/ids/tarvex/org-admin/zindles/get/all?key=...".
    Settings::Current().backend.identityServiceUrl = withSecrets(identities.Url("/ids?key=key-s3cret"));
    Settings::Current().backend.graphHost = withSecrets(server.Url("/graph?key=key-s3cret"));
    LogIn();
    Settle(RequestHandler::Post("/public/ping"));
    Settle(ZindleController::GetAll());
    // Only built-in pictures are shown: the address is made, and named without its secrets.
    EXPECT_EQ(MessageOf(FailureOf(Media::DownloadProfilePictureFacebook("42"))),
              "Not allowed to download distant image: https://***:***@" + server.Host() +
                  "/graph/42/picture?key=***&type=***");

    // The graph address lies on this same server, so a single request also proves that the refused
    // picture was never fetched.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/tarvex.towerhaul/public/ping");
    EXPECT_EQ(server.Requests()[0].query, "key=key-s3cret");
    ASSERT_EQ(identities.Requests().size(), 1u);
    EXPECT_EQ(identities.Requests()[0].path, "/ids/tarvex/org-admin/zindles/get/all");
    EXPECT_EQ(identities.Requests()[0].query, "key=key-s3cret");
    // Each secret contains "s3cret", so one search covers the user, the password and the key in
    // every logged line.
    for (const std::string& line : Logged()) EXPECT_THAT(line, Not(HasSubstr("s3cret")));
    TakeProblems();
}

TEST_F(BackOfficeTest, PublisherIdentitiesAreFetchedOnceUnlessRefreshed) {
    identities.Route("/tarvex/org-admin/zindles/get/all", {.body = R"({"status":1,"data":{"token":"z","zindles":[
        {"zindle_id":"1","name":"Studio","status":"3","project_type":"ludex","force_display":true},
        {"zindle_id":"2","platform":"2","project_type":"construct"}]}})"});
    // Refused before anything is sent: the count of one below belongs to the fetch after the
    // login.
    EXPECT_EQ(CodeOf(FailureOf(ZindleController::GetAll())), ERROR_STATUS::NOT_LOGGED_IN);
    LogIn();
    const auto all = ZindleController::GetAll();
    Settle(all);
    EXPECT_EQ(identities.Requests().size(), 1u) << "the failed first fetch leaves it initialising, and it posts again";
    ASSERT_EQ(all.Result().size(), 2u);
    const Zindle& studio = *all.Result()[0];
    // The service sends its numbers as text, and "3" reads as READY. The second identity has no
    // status and falls back to DRAFT.
    EXPECT_EQ(studio.Status, Zindle::STATUS::READY);
    EXPECT_EQ(studio.ProjectType, Zindle::PROJECT_TYPE::LUDEX);
    EXPECT_TRUE(studio.ForceDisplay);
    EXPECT_EQ(all.Result()[1]->Status, Zindle::STATUS::DRAFT);
    EXPECT_EQ(all.Result()[1]->Platform, Zindle::PLATFORM::ANDROID);
    EXPECT_EQ(all.Result()[1]->ProjectType, Zindle::PROJECT_TYPE::CONSTRUCT);

    // Init finds the list already fetched and posts nothing, while Refresh always asks again: 1 +
    // 1 gives the two requests.
    Settle(ZindleController::Init());
    Settle(ZindleController::Refresh());
    EXPECT_EQ(identities.Requests().size(), 2u);
    // Written out, the status is its name and not the number it was read from.
    EXPECT_EQ(studio.ToJSON()["status"].ToText(), "READY");
}

TEST_F(BackOfficeTest, AfterTheFirstFetchTheListComesFromMemory) {
    LogIn();
    identities.Route("/*", {.body = R"({"status":1,"data":{"zindles":[{"zindle_id":"1"}]}})"});
    const auto first = ZindleController::GetAll();
    Settle(first);
    EXPECT_TRUE(ZindleController::IsInitialized());
    // Resolved without waiting, from the list that the first fetch left behind, so the request
    // count stays at one.
    const auto second = ZindleController::GetAll();
    ASSERT_TRUE(second.IsResolved());
    EXPECT_EQ(second.Result().at(0)->Id, "1");
    EXPECT_EQ(identities.Requests().size(), 1u);
}

TEST_F(BackOfficeTest, AnApplicationsIdentityIsAskedByPlatform) {
    LogIn();
    identities.Route("/*", {.body = R"({"status":1,"data":{"zindle":{"zindle_id":"9"}}})"});
    // Both calls are under way before either is waited for. Their requests may arrive in any
    // order, so they are looked up by path below and not by position.
    const auto chosen = ZindleController::Choose("towerhaul", Zindle::PLATFORM::ANDROID);
    const auto got = ZindleController::GetAppZindle("towerhaul", Zindle::PLATFORM::IOS);
    Settle(chosen);
    Settle(got);
    Settle(ZindleController::Set("9", "towerhaul", Zindle::PLATFORM::BOTH));
    EXPECT_EQ(chosen.Result()->Id, "9");
    const auto choose = identities.Requests("/tarvex.towerhaul/app-admin/app_version/choose/zindle");
    ASSERT_EQ(choose.size(), 1u);
    EXPECT_EQ(choose[0].path, "/tarvex.towerhaul/app-admin/app_version/choose/zindle");
    // The platform travels as lower-case text, "android" here and "both" for Set.
    EXPECT_EQ(choose[0].Field("platform"), "android");
    EXPECT_EQ(identities.Requests("/tarvex.towerhaul/app-admin/app_version/get/zindle").at(0).Field("entityId"),
              "towerhaul");
    EXPECT_EQ(identities.Requests("/tarvex.towerhaul/app-admin/app_version/set/zindle").at(0).Field("platform"),
              "both");

    Settings::Current().backend.apiHost.clear();
    const auto refreshed = ZindleController::Refresh();
    Settle(refreshed);
    EXPECT_TRUE(refreshed.IsResolved()) << "the identity service needs no API host";
    EXPECT_FALSE(identities.Requests("/tarvex/org-admin/zindles/get/all").empty());

    // Without its address the call fails at once, and the message names the setting to fill in.
    Settings::Current().backend.identityServiceUrl.clear();
    EXPECT_THAT(MessageOf(ZindleController::Refresh().Failure()), HasSubstr("identityServiceUrl"));
}

}  // namespace
}  // namespace backend
