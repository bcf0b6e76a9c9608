#include "backend/content/media.h"
#include "backend/requests/tarv_web_requests.h"
#include "backend/requests/web_request.h"
#include "engine/net/http.h"
#include "tests/backend/backend_test.h"
#include "tests/support/pool_blocker.h"

namespace backend {
namespace {

class ReplyParsingTest : public BackendTest {
protected:
    LoopbackServer server;
};

/// A reply at the limit takes longer than a frame to read: each way of asking for JSON reads it on the pool. With
/// every thread of the pool held, an answer that has come stays unread, which one read on the frame's thread would not.
TEST_F(ReplyParsingTest, EveryJsonReplyIsReadOnThePoolAndNeverOnTheFramesThread) {
    server.Route("/reply", {.body = R"({"status":0,"data":{"read":1}})"});
    const std::string url = server.Url("/reply");
    const auto settled = [](auto promise) { return std::function<bool()>([promise] { return promise.IsResolved(); }); };
    const std::pair<const char*, std::function<std::function<bool()>()>> ways[] = {
        {"WebRequest::PostRequest", [&] { return settled(WebRequest::PostRequest(url)); }},
        {"WebRequest::GetRequest", [&] { return settled(WebRequest::GetRequest(url)); }},
        {"WebRequest::DownloadJSON", [&] { return settled(WebRequest::DownloadJSON(url)); }},
        {"TarvWebRequests::GetJSON", [&] { return settled(TarvWebRequests::GetJSON(url)); }},
        {"TarvWebRequests::PostTarvJSON", [&] { return settled(TarvWebRequests::PostTarvJSON(url)); }},
        {"Media::DownloadJSONFileFromInternet", [&] { return settled(Media::DownloadJSONFileFromInternet(url)); }},
    };
    for (const auto& [way, start] : ways) {
        SCOPED_TRACE(way);
        PoolBlocker blocker;
        const std::function<bool()> read = start();
        ASSERT_TRUE(Await([] { return Http::InFlight() == 0; })) << "the answer has come";
        Step(3, 0);
        EXPECT_FALSE(read()) << "read on the frame's thread";
        blocker.Release();
        EXPECT_TRUE(Await(read));
    }
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace backend
