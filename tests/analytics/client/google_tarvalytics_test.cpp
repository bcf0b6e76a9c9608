#include "analytics/client/tarvalytics_keys.h"
#include "core/storage/data_cache.h"
#include "engine/system/preferences.h"
#include "tests/analytics/client/own_analytics_test.h"

namespace analytics {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using Message = PubSubServer::Message;

/// The last of that name.
const Message& Named(const std::vector<Message>& messages, std::string_view name) {
    const auto found = std::ranges::find_if(messages.rbegin(), messages.rend(),
                                            [&](const Message& each) { return each.At("name") == name; });
    if (found == messages.rend()) throw Error("no event " + std::string(name));
    return *found;
}

TEST_F(OwnAnalyticsTest, AnEventArrivesAsAFlatRecordWhateverThePlayerTyped) {
    AnalyticsCenter& center = Start();
    const std::string typed = "Bob \"the\" \\ Bold\t</script> \xF0\x9F\xA6\x8A";
    center.SendGamePlayEvent("change name", 1, {{"new name", typed}, {"platform", "pc"}});
    center.SendGamePlayEvent("Level_Up", 2.5f, {{"product_id", "gems"}});
    Deliver();

    const std::vector<Message> events = google.Messages("user_event");
    ASSERT_THAT(google.EventNames(), ElementsAre("session start", "change name", "level up"));
    const Message& renamed = Named(events, "change name");
    EXPECT_EQ(renamed.At("new_name"), typed);
    EXPECT_EQ(renamed.At("custom_platform"), "pc");
    EXPECT_EQ(renamed.At("platform"), "android");
    EXPECT_EQ(renamed.At("value"), "1");
    EXPECT_EQ(renamed.At("app_slug"), "towerhaul");
    EXPECT_EQ(renamed.At("app_build"), "1");
    EXPECT_EQ(renamed.At("session_number"), "1");
    EXPECT_EQ(renamed.At("tarvalytics_version"), "2.3.1");
    EXPECT_EQ(renamed.At("pubsub_wrapper_version"), "2.0.3");
    EXPECT_EQ(renamed.At("analytics_center_version"), std::string(AnalyticsCenterVersion::Version));
    EXPECT_THAT(renamed.At("user_id"), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(renamed.At("session_id"), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(renamed.At("batch_id"), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(renamed.At("client_ts").size(), 14);
    for (const char* absent : {"conversion_value", "tarvex_device_id", "ab_test_name", "idfa", "new name"}) {
        EXPECT_FALSE(renamed.attributes.contains(absent)) << absent;
    }
    EXPECT_EQ(Named(events, "level up").At("value"), "2.5");
    EXPECT_EQ(Named(events, "level up").At("custom_product_id"), "gems");
    EXPECT_EQ(events[1].At("batch_id"), events[2].At("batch_id"));

    const std::vector<Message> snapshots = google.Messages("user_property");
    ASSERT_THAT(snapshots, Not(IsEmpty()));
    EXPECT_EQ(snapshots[0].At("user_id"), renamed.At("user_id"));
    EXPECT_EQ(snapshots[0].At("is Tarvexer"), "False");
    EXPECT_THAT(google.Faults(), IsEmpty());
    EXPECT_EQ(google.TokensIssued(), 1);
    EXPECT_EQ(google.Unauthorised(), 0);
}

TEST_F(OwnAnalyticsTest, PurchasesNeedAllTheirKeys) {
    AnalyticsCenter& center = Start();
    center.SendTransaction({.status = PURCHASE_STATUS::START,
                            .purchaseFunnelId = "f1",
                            .productId = "gems",
                            .currencyCode = "EUR",
                            .quantity = 2,
                            .unitPrice = 19.99});
    center.SendEvent("succeed purchase", {"GoogleTarvalytics"}, 1, {{"product_id", "gems"}, {"quantity", 1}});
    center.SendGamePlayEvent("ab shop blue", 1);
    center.SendGamePlayEvent("ab shop", 1);
    Deliver();

    const std::vector<Message> events = google.Messages("user_event");
    const Message& started = Named(events, "start purchase");
    EXPECT_EQ(started.At("unit_price"), "1999");
    EXPECT_EQ(started.At("iap_total"), "3998");
    EXPECT_EQ(started.At("custom_app_build"), "1");
    EXPECT_EQ(started.At("purchase_funnel_id"), "f1");
    EXPECT_EQ(started.At("value"), "0");
    const Message& partial = Named(events, "custom_succeed purchase");
    EXPECT_EQ(partial.At("custom_product_id"), "gems");
    EXPECT_EQ(partial.At("custom_quantity"), "1");
    EXPECT_EQ(Named(events, "ab shop blue").At("ab_group_name"), "blue");
    EXPECT_EQ(Named(events, "ab shop").At("ab_test_name"), "shop");
    EXPECT_EQ(Named(events, "ab shop").At("ab_group_name"), "blue");
}

TEST_F(OwnAnalyticsTest, PropertiesAreKeptAndEachChangeSendsASnapshot) {
    AnalyticsCenter& center = Start();
    Deliver();
    const std::size_t before = google.Messages("user_property").size();
    center.SetUserProperty("vip", true, {"GoogleTarvalytics"});
    center.SetUserProperty("city", "Lyon", {"GoogleTarvalytics"});
    center.SetUserProperty("vip", {}, {"GoogleTarvalytics"});
    Deliver();
    const std::vector<Message> snapshots = google.Messages("user_property");
    ASSERT_THAT(snapshots, SizeIs(before + 3));
    EXPECT_EQ(snapshots.back().At("vip"), "True");
    EXPECT_EQ(snapshots.back().At("custom_city"), "Lyon");
    EXPECT_EQ(snapshots.back().At("city"), "<none>");
    EXPECT_EQ(snapshots.back().At("platform"), "android");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("The key 'city' can't be used for an user property, it will be "
                                                      "renamed 'custom_city'.")));

    Restart();
    Start();
    Deliver();
    const auto ofTheSecondRun = [](const Message& snapshot) {
        return snapshot.At("nb_sessions") == "2" && snapshot.At("vip") == "True";
    };
    EXPECT_TRUE(std::ranges::any_of(google.Messages("user_property"), ofTheSecondRun));
}

TEST_F(OwnAnalyticsTest, TheDeviceIsPlacedOnceTheServicesHaveStarted) {
    Settings::Current().location = {.ipUrl = google.Http().Url("/ip"),
                                    .locationUrl = google.Http().Url("/json.gp?ip=")};
    google.Http().Route("/ip", {.body = "203.0.113.9\n"});
    google.Http().Route("/json.gp", {.body = R"({"geoplugin_city":"Lyon","geoplugin_countryCode":"FR",
        "geoplugin_countryName":"France","geoplugin_continentName":"Europe","geoplugin_region":null})"});
    Content::Define("tests/all_services", R"({"components": {"ServicesManager": {"_settings": {"registeredServices":
        ["Tarvex.Services.ExternalServices.Analytics.AnalyticsCenter", "Tarvex.Services.IDFA.IdfaManager",
         "Tarvex.Services.DeviceLocation.DeviceLocationManager"], "servicesAssemblyNames":
        ["Tarvex.Services.ExternalServices.Analytics.AnalyticsCenter", "Tarvex.Services.IDFA.IdfaManager",
         "Tarvex.Services.DeviceLocation.DeviceLocationManager"]}}}})");
    Instantiate(Content::Load<SceneObject>("tests/all_services"));
    Deliver(12);

    EXPECT_THAT(google.Http().Requests("/json.gp"), SizeIs(1));
    const CommonTarvalyticsDataStore& store = TarvalyticsClient::CommonData();
    EXPECT_EQ(store.city, "Lyon");
    EXPECT_EQ(store.country, "France");
    EXPECT_EQ(store.continent, "Europe");
    EXPECT_EQ(store.region, std::nullopt);
    EXPECT_EQ(store.idfa, "");
    const std::vector<Message> snapshots = google.Messages("user_property");
    const auto placed =
        std::ranges::find_if(snapshots, [](const Message& each) { return each.attributes.contains("city"); });
    ASSERT_NE(placed, snapshots.end());
    EXPECT_EQ(placed->At("country_code"), "FR");
    EXPECT_EQ(placed->At("idfa consent"), "Denied");
    EXPECT_EQ(Named(google.Messages("user_event"), "session start").At("idfa"), "");
}

TEST_F(OwnAnalyticsTest, ConfigurationsAreCapped) {
    GoogleTarvalyticsConfig config;
    config.batchingIntervalInSec = 120;
    config.maxBatchesToKeep = 80000;
    config.batchesToDeleteAtLimit = 30000;
    GoogleTarvalytics::ConfigCheck(config);
    EXPECT_EQ(config.batchingIntervalInSec, 90);
    EXPECT_EQ(config.maxBatchesToKeep, 50000);
    EXPECT_EQ(config.batchesToDeleteAtLimit, 25000);
}

TEST_F(OwnAnalyticsTest, ABatchLeavesItsIntervalAfterItsFirstEvent) {
    AnalyticsCenter& center = Start();
    Deliver();
    google.Http().ClearRequests();
    const auto published = [&] {
        return std::ranges::count_if(google.Http().Requests("/v1/projects/*"),
                                     [](const auto& request) { return request.path.ends_with("/user_event:publish"); });
    };
    for (const char* name : {"a", "b", "c"}) {
        center.SendGamePlayEvent(name, 1);
        Advance(1);
    }
    Advance(1.9);
    EXPECT_EQ(published(), 0);
    Deliver(0.2);
    ASSERT_EQ(published(), 1);
    center.SendGamePlayEvent("d", 1);
    Deliver();
    EXPECT_EQ(published(), 2);
    EXPECT_THAT(google.EventNames(), IsSupersetOf({"a", "b", "c", "d"}));
}

TEST_F(OwnAnalyticsTest, ASessionTurnsOverAfterTenMinutesAway) {
    AnalyticsCenter& center = Start();
    Deliver();
    for (const double away : {599.0, 600.0}) {
        SCOPED_TRACE(away);
        const std::string session = TarvalyticsClient::SessionId();
        const int sessions = TarvalyticsClient::CommonData().nb_sessions;
        google.Http().ClearRequests();
        const std::size_t before = google.Messages("user_event").size();
        GetEngine().SetFocus(false);
        Settle();  // the snapshot of the loss, before the phone sleeps
        GetEngine().SkipTime(away);
        GetEngine().SetFocus(true);
        center.SendGamePlayEvent("back", 1);
        Deliver();
        std::vector<std::string> names = google.EventNames();
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(before));
        const bool turnsOver = away >= 600;
        EXPECT_THAT(names, Contains("lose focus"));
        EXPECT_EQ(std::ranges::count(names, "session start"), turnsOver ? 1 : 0);
        EXPECT_THAT(names, Contains("gain focus"));
        EXPECT_EQ(TarvalyticsClient::SessionId() != session, turnsOver);
        EXPECT_EQ(TarvalyticsClient::CommonData().nb_sessions, sessions + (turnsOver ? 1 : 0));
        const std::string playTime = Named(google.Messages("user_event"), "back").At("session_play_time");
        if (turnsOver) {
            EXPECT_EQ(playTime, "0");
        } else {
            EXPECT_NE(playTime, "0");
        }
    }
}

TEST_F(OwnAnalyticsTest, PlayTimeIsKeptInWholeSeconds) {
    Start();
    Deliver(123.9 - Time::Realtime());
    GetEngine().SetFocus(false);
    EXPECT_EQ(DataCache::GetFloat("GoogleTarvalyticsTotalPlaytime"), 123);
    Restart();
    Start();
    Deliver(10);
    GetEngine().SetFocus(false);
    EXPECT_NEAR(DataCache::GetFloat("GoogleTarvalyticsTotalPlaytime"), 133, 1);
    const auto& store = TarvalyticsClient::CommonData();
    EXPECT_EQ(store.nb_sessions, 2);
    EXPECT_NE(store.lastSessionDate, store.currentSessionDate);
    EXPECT_EQ(store.installDate, "2025-06-01T00:00:00Z");
}

TEST_F(OwnAnalyticsTest, WithoutSettingsNothingIsSentKeptOrLogged) {
    withSettings = false;
    Settings::Current() = {};
    AnalyticsCenter& center = StartAnalyticsCenter();
    center.SendGamePlayEvent("start game", 1);
    center.SetUserProperty("vip", true, {"GoogleTarvalytics"});
    Advance(30);
    GetEngine().SetFocus(false);
    GetEngine().SetFocus(true);
    Advance(1);
    EXPECT_THAT(RecordingProvider<>::Got().Keys(), IsSupersetOf({"start game", "lose focus", "gain focus"}))
        << "the other gameplay providers still hear of the focus";
    Restart();
    EXPECT_THAT(google.Http().Requests(), IsEmpty());
    EXPECT_FALSE(Preferences::HasKey(PubSubWrapper::DATA_STORE_KEY));
    EXPECT_THROW(PubSubWrapper::Instance(), InvalidOperationError);
}

}  // namespace
}  // namespace analytics
