/*
 * Checks the queue behind HttpClientManager, which sends posts one at a time and completes each
 * task with the server's status and body, or with nothing when no answer came. An address that is
 * no web address is rejected before it reaches the queue. Posts may come from any thread, while
 * frames move the queue on, so tests use Step, Await or Settle to let it work. Holding the server
 * keeps a post in flight while the test looks at what waits behind it.
 */
#include "backend/http/http_client_manager.h"

#include <thread>

#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Request = LoopbackServer::Request;

class HttpClientManagerTest : public BackendTest {
protected:
    Task<HttpClientManager::Response> Post(std::string url, std::string body = "{}") {
        return HttpClientManager::Instance().PostJsonAsync(std::move(url), std::move(body));
    }

    LoopbackServer server;
};

TEST_F(HttpClientManagerTest, PostsGoOutOneAtATimeInTheOrderTheyWereMade) {
    // Echoes the body, so each answer can be matched to its own post.
    server.Route("/topic", [](const Request& request) { return LoopbackServer::Reply{.body = "re " + request.body}; });
    server.Hold();
    const auto first = Post(server.Url("/topic"), "1");
    const auto second = Post(server.Url("/topic"), "2");
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
    // Added while the first is in flight, so it has to line up behind the second.
    const auto third = Post(server.Url("/topic"), "3");
    Step(10);
    EXPECT_EQ(server.Requests().size(), 1u) << "the second waits for the first's answer";

    server.Release();
    // The last in the queue, so the first two are complete by then.
    Settle(third);
    std::vector<std::string> bodies;
    for (const Request& request : server.Requests()) bodies.push_back(request.body);
    EXPECT_THAT(bodies, ElementsAre("1", "2", "3"));
    EXPECT_EQ(first.Result()->body, "re 1");
    EXPECT_EQ(second.Result()->body, "re 2");
    EXPECT_EQ(third.Result()->body, "re 3");
}

TEST_F(HttpClientManagerTest, JsonGoesAsPlainTextOverAConnectionThatStaysOpen) {
    server.Route("/fail", {.status = 500, .body = "busy"});
    // Extends the manager's usual headers, so that the Accept header is still sent beside the
    // added one.
    HttpHeaders headers = HttpClientManager::RequestHeaders();
    headers.emplace_back("Authorization", "Bearer abc");
    const auto refused = HttpClientManager::Instance().PostJsonAsync(server.Url("/fail"), R"({"a":1})", headers);
    const auto again = Post(server.Url("/fail"));
    Settle(again);

    // A status of 500 is still an answer: the response is there, and only a failed send leaves it
    // empty.
    ASSERT_TRUE(refused.Result());
    EXPECT_EQ(refused.Result()->status, 500);
    const std::vector<Request> arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].body, R"({"a":1})");
    EXPECT_EQ(arrived[0].Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(arrived[0].Header("Accept"), "application/json");
    EXPECT_EQ(arrived[0].Header("Authorization"), "Bearer abc");
    // Headers given with one post do not carry over to the next.
    EXPECT_FALSE(arrived[1].Header("Authorization"));
    // The same client port means the same connection, kept open even after an error status.
    EXPECT_EQ(arrived[1].clientPort, arrived[0].clientPort);
}

TEST_F(HttpClientManagerTest, AFormKeepsItsOwnType) {
    HttpForm form;
    form.AddField("grant_type", "a b");
    // No route is set for this path, since only the request that arrives is examined.
    Settle(HttpClientManager::Instance().PostAsync(server.Url("/token"), HttpContent::Form(form)));
    const Request arrived = server.Requests().at(0);
    EXPECT_EQ(arrived.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(arrived.Field("grant_type"), "a b");
}

TEST_F(HttpClientManagerTest, AFailedSendCompletesWithNothingAndTheQueueMovesOn) {
    server.Route("/slow", {.body = "late"});
    server.Hold();
    // One post that cannot connect, one that is never answered in time, and one behind them that
    // must still go out.
    const auto refused = Post(LoopbackServer::DeadUrl("/x"));
    const auto hanging = Post(server.Url("/slow"));
    const auto behind = Post(server.Url("/after"));
    Settle(refused);
    EXPECT_FALSE(refused.Result());
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));

    // Still pending after 19 steps of length 1 and done after 21, so the time limit lies between
    // the two.
    Step(19, 1);
    EXPECT_TRUE(hanging.IsPending());
    Step(2, 1);
    ASSERT_TRUE(hanging.IsDone());
    // A timeout completes the task without a response; it does not fault it.
    EXPECT_FALSE(hanging.Result());
    server.Release();
    Settle(behind);
    // An unrouted path gives 404, which counts as an answer and so adds no third problem below.
    EXPECT_EQ(behind.Result()->status, 404);

    const std::vector<std::string> problems = TakeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[0], StartsWith("HTTPCLIENTMANAGER ERROR: Cannot connect"));
    EXPECT_THAT(problems[1], StartsWith("HTTPCLIENTMANAGER ERROR: Request timeout"));
}

TEST_F(HttpClientManagerTest, AnAddressThatIsNoWebAddressQueuesNothing) {
    // An empty address, one without a scheme, and one whose scheme is not for the web.
    for (const char* endpoint : {"", "topic", "file:///etc/passwd"}) {
        const auto post = Post(endpoint);
        ASSERT_TRUE(post.IsFaulted()) << endpoint;
        EXPECT_THROW(post.Result(), FormatError);
    }
    Step(3);
    // Three frames would have been enough to start a request, had one been queued.
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpClientManagerTest, AnyThreadMayPostAndEachPostGoesOutOnce) {
    constexpr int THREADS = 4, EACH = 5;
    std::vector<Task<HttpClientManager::Response>> posts;
    std::mutex mutex;
    {
        // Leaving this block joins the threads, so `posts` is complete and can be read without the
        // lock afterwards.
        std::vector<std::jthread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < EACH; ++i) {
                    // Gives each post its own number from 0 to 19; thread 2 with i = 3 sends 13.
                    auto post = Post(server.Url("/many"), std::to_string(t * EACH + i));
                    // Taken after Post, so it guards only the vector and the posts themselves
                    // still overlap.
                    const std::scoped_lock lock(mutex);
                    posts.push_back(post);
                }
            });
        }
    }
    ASSERT_TRUE(
        Await([&] { return std::ranges::all_of(posts, [](const AsyncResult& post) { return post.IsDone(); }); }));
    std::set<std::string> bodies;
    for (const Request& request : server.Requests()) bodies.insert(request.body);
    // The count reveals a post sent twice, and the set of bodies reveals one that was lost while
    // another was repeated.
    EXPECT_EQ(server.Requests().size(), static_cast<std::size_t>(THREADS * EACH));
    EXPECT_EQ(bodies.size(), static_cast<std::size_t>(THREADS * EACH));
}

}  // namespace
}  // namespace backend
