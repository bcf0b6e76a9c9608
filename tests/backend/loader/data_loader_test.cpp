/*
 * Pins down the order in which DataLoader answers a load: the cached entry, then the built-in
 * copy, then the network, with a gate on the route before a request leaves. The fixture's loopback
 * HTTPS server answers through one catch-all route, which Answer replaces between loads. The later
 * tests fill a pool of requests, by a failed load or by hand, then flush it directly or through
 * SDK::Init. Since tests share the loader's pool, cache and settings with the code under test,
 * Configure has to run before the first load and again after a Restart.
 */
#include "backend/loader/data_loader.h"

#include "backend/backoffice/member_controller.h"
#include "backend/requests/sdk.h"
#include "engine/async/thread_pool.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Request = LoopbackServer::Request;

/// A shop item, the same as another of the same id.
struct Item : JSONBasedClass {
    // Leaves `seen` alone, so an item built from JSON starts at 0 even when the JSON carries a
    // count.
    void Init(const JSONObjectPtr& json) override {
        id = json["id"].ToText();
        price = json["price"].ToInt();
    }
    JSONObjectPtr ToJSON() const override { return JSONObject::Create({{"id", id}, {"price", price}, {"seen", seen}}); }
    // The pointer form of dynamic_cast gives null for another type, so a foreign object compares
    // as different instead of throwing.
    bool IsSame(const JSONBasedClass& other) const override {
        const auto* item = dynamic_cast<const Item*>(&other);
        return item && item->id == id;
    }
    // The unchecked cast needs `other` to be an Item, which holds when IsSame has matched the two
    // first.
    bool Update(const JSONBasedClass& other) override {
        price = static_cast<const Item&>(other).price;
        ++seen;
        return true;
    }

    std::string id;
    int price = 0;
    // Counts in-place updates, which tells an object that was kept and refreshed from one built
    // anew with the same values.
    int seen = 0;
};

// Doubled braces are literal ones for fmt, so "[]" gives {"status":1,"data":{"items":[]}}. The
// items go in unescaped and must already be valid JSON.
std::string Envelope(std::string_view items) { return fmt::format(R"({{"status":1,"data":{{"items":{}}}}})", items); }

class DataLoaderTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Configure();
        server.Route("/*", {.body = Envelope(R"([{"id":"axe","price":3}])")});
    }

    // An empty host stands for the loopback server. The CA file goes with it, since the client
    // checks the certificate of the HTTPS connection.
    void Configure(std::string host = {}) {
        DataCache::OnStartUp();
        Settings::Current().backend.apiHost = host.empty() ? server.Host() : host;
        Settings::Current().caFile = server.CaFile();
    }

    // The data key matches the one Envelope writes. The cache key does not depend on the route, so
    // loads of two different routes share one entry, which stays fresh for a minute.
    static DataLoader::Load Shop(std::string route = "/public/shop") {
        return {.route = std::move(route),
                .dataKey = "items",
                .cacheKey = "shop",
                .nbCacheTime = 1,
                .timeUnit = TIME_UNIT::Minutes};
    }

    static std::vector<int> Prices(const RecordList<Item>& items) {
        std::vector<int> prices;
        for (const auto& item : items) prices.push_back(item->price);
        return prices;
    }

    // Replaces the catch-all route, so it affects requests that arrive from now on and not what
    // the cache already holds.
    void Answer(std::string_view items) { server.Route("/*", {.body = Envelope(items)}); }

    /// A host name that fails to resolve before any name server is asked.
    static std::string Unresolvable() { return std::string(70, 'a') + ".invalid"; }

    LoopbackServer server{LoopbackServer::Scheme::HTTPS};
};

TEST_F(DataLoaderTest, TheNetworkAnswersFirstAndThenTheFreshEntry) {
    const auto first = DataLoader::GetList<Item>(Shop());
    EXPECT_TRUE(first.IsPending());
    Settle(first);
    EXPECT_THAT(Prices(first.Result()), ElementsAre(3));

    Answer(R"([{"id":"axe","price":5}])");
    // This route would be refused if it came to a request, so a resolved answer can come only from
    // the entry under "shop". The price stays 3 although the server now says 5.
    const auto cached = DataLoader::GetList<Item>(Shop("/shop/closed"));
    ASSERT_TRUE(cached.IsResolved()) << "at once, although the gate would refuse the route";
    EXPECT_THAT(Prices(cached.Result()), ElementsAre(3));
    // A few more frames give a stray request time to show up in the count below.
    Step(3);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DataLoaderTest, AStaleEntryAnswersAtOnceWhileTheRequestRefreshesIt) {
    Settle(DataLoader::GetList<Item>(Shop()));
    // One second past the one-minute lifetime: the entry is stale but still there to answer.
    GetEngine().SkipTime(61);
    Answer(R"([{"id":"axe","price":5},{"id":"saw","price":8}])");

    const auto stale = DataLoader::GetList<Item>(Shop());
    ASSERT_TRUE(stale.IsResolved());
    EXPECT_THAT(Prices(stale.Result()), ElementsAre(3));
    // The request count alone is not enough: the reply may still be in transfer or being read on
    // the pool. Once all three conditions hold, one more frame lets the result reach the cache.
    ASSERT_TRUE(
        Await([&] { return server.Requests().size() == 2 && Http::InFlight() == 0 && ThreadPool::Unfinished() == 0; }));
    Step();

    const auto fresh = DataLoader::GetList<Item>(Shop());
    ASSERT_TRUE(fresh.IsResolved());
    EXPECT_THAT(Prices(fresh.Result()), ElementsAre(5, 8));
    // The axe is in both replies, so IsSame matched it and Update ran once, taking the price from
    // 3 to 5. The saw was new and was added behind it.
    EXPECT_EQ(fresh.Result()[0]->seen, 1) << "the known axe was updated in place";
}

TEST_F(DataLoaderTest, TheBuiltInCopyAnswersWhileTheRequestRunsOn) {
    VessorStaticData::Instance()->Set("shop/items", R"([{"id":"axe","price":1}])");
    DataLoader::Load load = Shop();
    load.pathInStreamingAssets = "shop/items";
    const auto builtIn = DataLoader::GetList<Item>(load);
    ASSERT_TRUE(builtIn.IsResolved());
    EXPECT_THAT(Prices(builtIn.Result()), ElementsAre(1));
    ASSERT_TRUE(
        Await([&] { return server.Requests().size() == 1 && Http::InFlight() == 0 && ThreadPool::Unfinished() == 0; }));
    Step();
    // The background request has stored price 3 under "shop", and a cached entry goes before the
    // built-in copy with its price of 1.
    EXPECT_THAT(Prices(DataLoader::GetList<Item>(load).Result()), ElementsAre(3));

    VessorStaticData::Instance()->Set("shop/map", R"({"axe":{"price":1}})");
    // Without a cache key the entry from above can't answer, which leaves the built-in copy and
    // the network.
    load.cacheKey.reset();
    load.pathInStreamingAssets = "shop/map";
    EXPECT_TRUE(DataLoader::GetList<Item>(load).IsPending()) << "an object answers no list";
    const auto map = DataLoader::GetMap<Item>(load);
    ASSERT_TRUE(map.IsResolved());
    EXPECT_EQ(map.Result().ValueOr("axe")->price, 1);

    // No session is open, so the load fails at once, although the same load was just answered from
    // the built-in copy.
    load.adminUse = load.forceReset = true;
    const auto forced = DataLoader::GetMap<Item>(load);
    EXPECT_EQ(CodeOf(forced.Failure()), ERROR_STATUS::NOT_LOGGED_IN) << "a forced admin load skips the built-in copy";
}

TEST_F(DataLoaderTest, OnlyPublicAndBackOfficeRoutesGoOut) {
    VessorStaticData::Instance()->Set("shop/items", R"([{"id":"axe","price":1}])");
    // Neither a public nor a back-office route, and nothing is cached yet, so both loads fail
    // without a request. The two entry points word the refusal differently.
    DataLoader::Load closed = Shop("/shop/list");
    const auto array = DataLoader::GetJSONArray(closed);
    const auto map = DataLoader::GetMap<Item>(closed);
    EXPECT_EQ(MessageOf(array.Failure()), "OFFLINE SELECTED");
    EXPECT_EQ(MessageOf(map.Failure()), "SETUP NO INTERNET");
    closed.pathInStreamingAssets = "shop/items";
    EXPECT_EQ(DataLoader::GetJSONArray(closed).Result()->Count(), 1) << "the built-in copy still answers";

    DataLoader::Load noKey = Shop();
    // The key names the member of "data" to hand back. Its absence is reported only after the
    // request has gone out, which the count at the end includes.
    noKey.dataKey.reset();
    noKey.cacheKey.reset();
    EXPECT_EQ(MessageOf(FailureOf(DataLoader::GetJSONArray(noKey))), "dataKey should be defined");

    Answer("[]");
    DataLoader::Load one = Shop();
    one.cacheKey.reset();
    const auto nothing = DataLoader::GetOne<Item>(one);
    Settle(nothing);
    // An empty list resolves to a null item and is not a failure.
    EXPECT_FALSE(nothing.Result());
    Step(2);
    // One request came from the load without a data key and one from GetOne. The closed route sent
    // none.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(DataLoaderTest, APooledRequestSurvivesARestartAndIsResentInOrderOnce) {
    // Both loads fail before reaching a server, and `poolRequest` makes the pool keep them.
    Configure(Unresolvable());
    MemberController::Session().Open(JSONObject::Create({{"token", "secret-token"}, {"deviceId", "d"}}));
    for (const char* name : {"first", "second"}) {
        DataLoader::Load load{.route = std::string("/admin/") + name,
                              .parameters = JSONObject::Create({{"n", name}}),
                              .adminUse = true,
                              .poolRequest = true};
        const auto failed = DataLoader::GetInternetObject(load);
        EXPECT_EQ(MessageOf(FailureOf(failed)), Http::CANNOT_RESOLVE_HOST);
    }
    EXPECT_EQ(DataLoader::REQUESTS_POOL().Requests().size(), 2u);

    Restart();
    // Points the settings back at the reachable server, so that the flush below can succeed.
    Configure();
    const std::string stored = Preferences::GetString("POOLED_REQUESTS");
    EXPECT_THAT(stored, HasSubstr("/admin/first"));
    // The stored text leaves out the session's token. Credentials are added when a request is
    // sent, which is why the resend carries the token of the session opened next.
    EXPECT_THAT(stored, Not(HasSubstr("secret-token")));
    MemberController::Session().Open(JSONObject::Create({{"token", "new-token"}}));
    ASSERT_EQ(DataLoader::REQUESTS_POOL().Requests().size(), 2u);

    const auto flush = DataLoader::FlushRequestsPool(false);
    // A flush asked for while one is running returns the same promise, so no request is sent
    // twice.
    const auto shared = DataLoader::FlushRequestsPool(false);
    EXPECT_EQ(flush, shared);
    Settle(flush);
    EXPECT_TRUE(flush.Result());
    const std::vector<Request> arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].path, "/tarvex.towerhaul/admin/first");
    EXPECT_EQ(arrived[1].path, "/tarvex.towerhaul/admin/second");
    EXPECT_EQ(arrived[0].Field("token"), "new-token");
    EXPECT_EQ(arrived[0].Field("deviceId"), "ADMIN_" + Device::UniqueIdentifier()) << "written afresh";
    EXPECT_TRUE(DataLoader::REQUESTS_POOL().Requests().empty());
    // The pool is empty by now, so this flush resolves without sending and the count stays at 2.
    Settle(DataLoader::FlushRequestsPool(false));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(DataLoaderTest, AResendThatFailsForGoodIsDroppedAndAnyOtherStopsTheFlush) {
    // The replies differ only in their error code. With 702 the request leaves the pool and the
    // flush goes on; with 404 it stays and the flush fails, so "after" is never tried and two of
    // the three remain.
    server.Route("/tarvex.towerhaul/public/done", {.body = R"({"status":0,"errors":[{"code":702}]})"});
    server.Route("/tarvex.towerhaul/public/missing", {.body = R"({"status":0,"errors":[{"code":404}]})"});
    RequestsPool& pool = DataLoader::REQUESTS_POOL();
    for (const char* route : {"/public/done", "/public/missing", "/public/after"}) {
        pool.AddRequest(std::make_shared<APIRequest>(route));
    }
    const auto flush = DataLoader::FlushRequestsPool(false);
    Settle(flush);
    EXPECT_EQ(MessageOf(flush.Failure()), "");
    ASSERT_EQ(pool.Requests().size(), 2u);
    EXPECT_EQ(pool.Requests()[0]->Route, "/public/missing");
    EXPECT_EQ(server.Requests("/tarvex.towerhaul/public/after").size(), 0u);
}

TEST_F(DataLoaderTest, APoolOfItsOwnFlushesItsOwnRequests) {
    // With the shared pool empty, the request that arrives can come only from the local one.
    ASSERT_TRUE(DataLoader::REQUESTS_POOL().Requests().empty());
    RequestsPool own;
    own.AddRequest(std::make_shared<APIRequest>("/public/own"));
    const auto flush = own.Flush();
    Settle(flush);
    EXPECT_TRUE(flush.Result());
    EXPECT_TRUE(own.Requests().empty());
    EXPECT_EQ(server.Requests("/tarvex.towerhaul/public/own").size(), 1u);
}

TEST_F(DataLoaderTest, TheFirstStartUpWithAnAccountFlushesThePool) {
    // One request needs a session and the other does not. None is open, so the start-up sends the
    // public one, drops the other, and the server sees a single request.
    for (const char* route : {"/public/a", "/admin/b"}) {
        DataLoader::REQUESTS_POOL().AddRequest(std::make_shared<APIRequest>(route));
    }
    const auto started = SDK::Init(true);
    Settle(started);
    EXPECT_TRUE(started.Result()->IsSuccess());
    EXPECT_TRUE(DataLoader::REQUESTS_POOL().Requests().empty()) << "the closed session drops the admin request";
    EXPECT_EQ(server.Requests().size(), 1u);
    // A repeated call returns the very same promise, so the start-up does not run again.
    EXPECT_EQ(SDK::Init(true), started);
}

TEST_F(DataLoaderTest, TheStartUpGoesOnWhenThePoolCannotBeFlushed) {
    Configure(Unresolvable());
    DataLoader::REQUESTS_POOL().AddRequest(std::make_shared<APIRequest>("/public/x"));
    const auto started = SDK::Init(true);
    Settle(started);
    EXPECT_TRUE(started.Result()->IsSuccess());
    // The failed resend stays in the pool for a later flush, while the start-up itself still
    // succeeds.
    EXPECT_EQ(DataLoader::REQUESTS_POOL().Requests().size(), 1u);
    EXPECT_TRUE(SDK::Init(true).IsResolved()) << "once is enough";
}

}  // namespace
}  // namespace backend
