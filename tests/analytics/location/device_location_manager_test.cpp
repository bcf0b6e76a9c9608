#include "analytics/location/device_location_manager.h"

#include "analytics/location/register_types.h"
#include "engine/net/http.h"
#include "engine/system/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/pool_blocker.h"

namespace analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class DeviceLocationManagerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterLocationTypes(types); }

    void UseServer() {
        Settings::Current().location = {.ipUrl = server.Url("/"), .locationUrl = server.Url("/json.gp?ip=")};
    }

    /// Starts the service, and gives what it reported once the lookup has ended.
    std::vector<ServiceStatus> Start() {
        reported.clear();
        if (manager.OnInitialized.IsEmpty()) {
            manager.OnInitialized.AddListener(
                [this](IServiceAsync&, ServiceStatus status) { reported.push_back(status); });
        }
        EXPECT_EQ(manager.Init(), ServiceStatus::IN_PROGRESS);
        EXPECT_TRUE(Await([&] { return !reported.empty(); }));
        return reported;
    }

    LoopbackServer server;
    DeviceLocationManager manager;
    std::vector<ServiceStatus> reported;
};

TEST_F(DeviceLocationManagerTest, TheLocationIsReadOnThePoolAndNeverOnTheFramesThread) {
    UseServer();
    server.Route("/", {.body = "203.0.113.7"});
    server.Route("/json.gp", {.body = R"({"geoplugin_city":"Portland, OR"})"});
    PoolBlocker blocker;
    manager.OnInitialized.AddListener([this](IServiceAsync&, ServiceStatus status) { reported.push_back(status); });
    EXPECT_EQ(manager.Init(), ServiceStatus::IN_PROGRESS);
    ASSERT_TRUE(Await([&] { return server.Requests("/json.gp").size() == 1 && Http::InFlight() == 0; }));
    Step(3, 0);
    EXPECT_THAT(reported, IsEmpty()) << "read on the frame's thread";
    blocker.Release();
    ASSERT_TRUE(Await([&] { return !reported.empty(); }));
    EXPECT_THAT(reported, ElementsAre(ServiceStatus::SUCCESS));
    EXPECT_EQ(manager.ApproxCity(), "Portland, OR");
}

TEST_F(DeviceLocationManagerTest, AddressesWithSecretsKeepThemOutOfTheLog) {
    const auto withSecrets = [](std::string url) {
        url.insert(url.find("://") + 3, "user-s3cret:password-s3cret@");
        return url;
    };
    // The address is appended to the geolocation's query, as its service asks.
    Settings::Current().location = {.ipUrl = withSecrets(server.Url("/?key=key-s3cret")),
                                    .locationUrl = withSecrets(server.Url("/json.gp?key=key-s3cret&ip="))};
    server.Route("/", {.body = "203.0.113.7"});
    server.Route("/json.gp", {.status = 500});
    EXPECT_THAT(Start(), ElementsAre(ServiceStatus::FAILURE));
    ASSERT_THAT(server.Requests("/json.gp"), testing::SizeIs(1));
    EXPECT_EQ(server.Requests("/")[0].query, "key=key-s3cret");
    EXPECT_EQ(server.Requests("/json.gp")[0].query, "key=key-s3cret&ip=203.0.113.7");
    for (const std::string& line : Logged()) EXPECT_THAT(line, testing::Not(HasSubstr("s3cret")));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to fetch location data")));
}

TEST_F(DeviceLocationManagerTest, TheReplyIsReadAsJson) {
    UseServer();
    server.Route("/", {.body = " \"203.0.113.7\"\n"});
    server.Route("/json.gp", {.body = R"({"geoplugin_city":"Portland, OR","geoplugin_request":"203.0.113.7",
        "geoplugin_region":null,"geoplugin_countryCode":"US","geoplugin_countryName":"United: \"States\"",
        "geoplugin_continentCode":"","geoplugin_timezone":"America\/Los_Angeles","geoplugin_currencyCode":"USD"})"});

    EXPECT_THAT(Start(), ElementsAre(ServiceStatus::SUCCESS));
    ASSERT_THAT(server.Requests("/json.gp"), testing::SizeIs(1));
    EXPECT_EQ(server.Requests("/json.gp")[0].query, "ip=203.0.113.7");
    EXPECT_EQ(manager.Ip(), "203.0.113.7");
    EXPECT_EQ(manager.ApproxCity(), "Portland, OR");
    EXPECT_EQ(manager.Region(), std::nullopt);
    EXPECT_EQ(manager.CountryCode(), "US");
    EXPECT_EQ(manager.CountryName(), "United: \"States\"");
    EXPECT_EQ(manager.ContinentCode(), std::nullopt);
    EXPECT_EQ(manager.Timezone(), "America/Los_Angeles");
    EXPECT_EQ(manager.CurrencyCode(), "USD");
    EXPECT_TRUE(manager.IsDataAlreadyAvailable());

    manager.Reset();
    EXPECT_EQ(manager.Ip(), std::nullopt);
    EXPECT_EQ(manager.CountryCode(), std::nullopt);
    EXPECT_TRUE(manager.IsDataAlreadyAvailable());
}

TEST_F(DeviceLocationManagerTest, AnEchoThatIsNoAddressNeverReachesTheUrl) {
    UseServer();
    for (const char* echo : {"1.2.3.4&ip=5.6.7.8", "<html>busy</html>", "", "::1 evil"}) {
        SCOPED_TRACE(echo);
        server.Route("/", {.body = echo});
        EXPECT_THAT(Start(), ElementsAre(ServiceStatus::FAILURE));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("LocationManager - Failed to fetch device public ip : ")));
    }
    EXPECT_THAT(server.Requests("/json.gp"), IsEmpty());
    EXPECT_EQ(manager.Ip(), std::nullopt);

    server.Route("/", {.body = "2001:db8::1\n"});
    server.Route("/json.gp", {.body = R"({"geoplugin_countryCode":"FR"})"});
    Task<std::optional<std::string>> code = manager.GetCountryCode();
    ASSERT_TRUE(Await([&] { return code.IsDone(); }));
    EXPECT_THAT(code.Result(), Optional(std::string("FR")));
    EXPECT_EQ(server.Requests("/json.gp").at(0).query, "ip=2001%3Adb8%3A%3A1");
}

TEST_F(DeviceLocationManagerTest, AFailedLookupIsToldOnceAndTriedAgainWhenAsked) {
    Settings::Current().location = {.ipUrl = LoopbackServer::DeadUrl("/"), .locationUrl = server.Url("/json.gp?ip=")};
    EXPECT_THAT(Start(), ElementsAre(ServiceStatus::FAILURE));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to fetch device public ip")));
    EXPECT_FALSE(manager.IsDataAlreadyAvailable());

    Settings::Current().location.ipUrl = server.Url("/");
    server.Route("/", {.body = "198.51.100.2"});
    server.Route("/json.gp", {.status = 500, .body = "{}"});
    Task<std::optional<std::string>> city = manager.GetApproxCity();
    ASSERT_TRUE(Await([&] { return city.IsDone(); }));
    EXPECT_EQ(city.Result(), std::nullopt);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("LocationManager - Failed to fetch location data : ")));

    server.Route("/json.gp", {.body = "[\"not\", \"an object\"]"});
    Task<bool> fetched = manager.FetchLocationDataForCurrentDevice();
    ASSERT_TRUE(Await([&] { return fetched.IsDone(); }));
    EXPECT_FALSE(fetched.Result());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to fetch location data")));
    EXPECT_THAT(server.Requests("/"), testing::SizeIs(1));
}

TEST_F(DeviceLocationManagerTest, WithoutAddressesNobodyIsAsked) {
    Settings::Current().location = {.ipUrl = "", .locationUrl = server.Url("/json.gp?ip=")};
    EXPECT_THAT(Start(), ElementsAre(ServiceStatus::SUCCESS));
    Task<std::optional<std::string>> city = manager.GetApproxCity();
    Step();
    EXPECT_TRUE(city.IsResolved());
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(manager.IsDataAlreadyAvailable());
}

}  // namespace
}  // namespace analytics
