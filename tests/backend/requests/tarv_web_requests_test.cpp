/*
 * Runs the web request helpers against a loopback server that belongs to the fixture, so each test
 * starts with no requests recorded. A test sets up routes, sends a request, lets it settle, and
 * then checks both the result and what the server received. Requests are looked up by their place
 * in the order of arrival, so an added or moved call shifts the indexes that later checks use.
 */
#include "backend/requests/tarv_web_requests.h"

#include "backend/requests/sdk.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

class TarvWebRequestsTest : public BackendTest {
protected:
    LoopbackServer server;
};

// The code is the HTTP status when the body is an envelope (500 for "/failed", whose own status is
// 1), and -1 when it is not, even though "/page" is answered normally.
TEST_F(TarvWebRequestsTest, TheEnvelopeIsReadWhateverTheStatus) {
    server.Route("/zero", {.body = R"({"status":0,"data":{}})"});
    server.Route("/failed", {.status = 500, .body = R"({"status":1,"error":"busy","data":{"retry":3}})"});
    server.Route("/page", {.body = "<html>hello</html>"});
    const struct {
        std::string path;
        bool success;
        std::int64_t code;
        std::string error;
    } cases[] = {
        {"/zero", false, 200, ""},
        {"/failed", false, 500, "busy"},
        {"/page", false, -1, "Network Error"},
    };
    for (const auto& [path, success, code, error] : cases) {
        const auto read = TarvWebRequests::GetTarvJSON(server.Url(path));
        Settle(read);
        // A failed request still resolves; the failure is told in the result.
        ASSERT_TRUE(read.IsResolved()) << path;
        EXPECT_EQ(read.Result().success, success) << path;
        EXPECT_EQ(read.Result().code, code) << path;
        EXPECT_EQ(read.Result().error, error) << path;
    }
    const auto failed = TarvWebRequests::PostTarvJSON(server.Url("/failed"));
    Settle(failed);
    EXPECT_EQ(failed.Result().data["retry"].ToInt(), 3);
    // Index 1 is the post, since the loop above has already read "/failed" once. A post without a
    // form still carries one field.
    EXPECT_EQ(server.Requests("/failed").at(1).Field("Fill"), "Empty");
}

TEST_F(TarvWebRequestsTest, APlainRecordKeepsTheHeadersAndCookiesAreCleared) {
    server.Route("/login", {.body = "[1]", .headers = {{"Set-Cookie", "id=1"}, {"X-Seen", "yes"}}});
    const auto first = TarvWebRequests::Get(server.Url("/login"), {{"Authorization", "Bearer b"}});
    Settle(first);
    const auto second = TarvWebRequests::GetJSON(server.Url("/login"));
    Settle(second);
    EXPECT_TRUE(first.Result().IsSuccessStatusCode());
    EXPECT_EQ(FindHeader(*first.Result().headers, "X-Seen"), "yes");
    EXPECT_FALSE(second.Result().json) << "an array is no object";
    EXPECT_FALSE(second.Result().headers);
    // The first reply set a cookie, and the second request must not bring it back.
    EXPECT_FALSE(server.Requests().at(1).Header("Cookie"));
    EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer b");

    const auto refused = TarvWebRequests::Get(LoopbackServer::DeadUrl());
    Settle(refused);
    EXPECT_FALSE(refused.Result().success);
    EXPECT_EQ(refused.Result().code, 0);
    // A line break in a header's name faults the call at once, so there is nothing to settle.
    EXPECT_TRUE(TarvWebRequests::Get(server.Url(), {{"Bad\r\nName", "x"}}).IsFaulted());

    TarvWebRequests::Response response;
    // 199 and 300 lie just outside the range of success on either side.
    for (const auto& [code, expected] : {std::pair(204, true), std::pair(199, false), std::pair(300, false)}) {
        response.code = code;
        EXPECT_EQ(response.IsSuccessStatusCode(), expected) << code;
    }
    const JSONObjectPtr empty = JSONObject::Create();
    // The filler field must not be written into the caller's own object.
    TarvWebRequests::GetForm(empty);
    EXPECT_EQ(empty->Count(), 0);
}

TEST_F(TarvWebRequestsTest, TheStartUpAskedOfTheSdkItselfDoesNothing) {
    EXPECT_TRUE(SDK::Init(true, false, true).IsResolved());
    const auto services = SDK::InitServices();
    Settle(services);
    EXPECT_TRUE(services.Result());
    EXPECT_THAT(MessageOf(SDK::Ping().Failure()), HasSubstr("backend.apiHost"));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace backend
