#include "analytics/client/register_types.h"
#include "analytics/client/tarvalytics_client.h"
#include "analytics/client/tarvalytics_data_cache_converter.h"
#include "core/storage/data_cache.h"
#include "engine/system/preferences.h"
#include "tests/support/engine_test.h"

namespace analytics {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DataCacheConverterTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterClientTypes(types);
    }

    /// What an older version of the game left on the device.
    static void PlantOldStorage(std::string_view conversionValue) {
        Preferences::SetString("GoogleTarvalyticsDataStore", R"({"data":[{"user_properties":
            {"fav \"colour\"":"blue \"sky\"","level":3,"vip":true},"total_play_time":42.5}],"lifetime":-1})");
        Preferences::SetString("CommonTarvalyticsDataStore",
                               fmt::format(R"({{"data":[{{"user_id":"0123456789abcdef0123456789abcdef",
            "app_slug":"towerhaul","ab_test_name":"","conversion_value":{},"nb_sessions":4,"idfa":"old-idfa",
            "country":"France","country_code":"FR","city":"Lyon","gender":"f","last_session_date":"2024-01-01T00:00:00Z",
            "current_session_date":"2024-02-01T00:00:00Z","install_date":"2023-12-24T10:00:00Z",
            "install_version":"0.9.0"}}]}})",
                                           conversionValue));
        Preferences::SetString("key_for_keys", R"(["towerhaul_a","CommonTarvalyticsDataStore","towerhaul_b"])");
    }
};

TEST_F(DataCacheConverterTest, TheOldStorageMovesIntoTheNewOnce) {
    PlantOldStorage(R"("7")");
    EXPECT_EQ(TarvalyticsClient::GetUserId(), "0123456789abcdef0123456789abcdef");

    const CommonTarvalyticsDataStore& store = TarvalyticsClient::CommonData();
    EXPECT_EQ(store.conversionValue, 7);
    EXPECT_EQ(store.nb_sessions, 5);
    EXPECT_EQ(store.abTestName, std::nullopt);
    EXPECT_EQ(store.countryCode, "FR");
    EXPECT_EQ(store.gender, "f");
    EXPECT_EQ(store.lastSessionDate, "2024-02-01T00:00:00Z");
    EXPECT_EQ(store.installVersion, "0.9.0");
    EXPECT_EQ(DataCache::GetFloat("GoogleTarvalyticsTotalPlaytime"), 42.5f);
    const auto properties = DataCache::GetDictionary<std::string, std::string>("GoogleTarvalyticsUserProps");
    ASSERT_TRUE(properties);
    EXPECT_THAT(*properties,
                ElementsAre(Pair("fav \"colour\"", "blue \"sky\""), Pair("level", "3"), Pair("vip", "true")));
    EXPECT_FALSE(Preferences::HasKey("GoogleTarvalyticsDataStore"));
    EXPECT_FALSE(Preferences::HasKey("CommonTarvalyticsDataStore"));
    EXPECT_EQ(Preferences::GetString("key_for_keys"), R"(["towerhaul_a","towerhaul_b"])");
    EXPECT_EQ(Preferences::GetInt(TarvalyticsDataCacheConverter::CONVERT_CHECK_KEY), 1);

    Restart();
    PlantOldStorage("12");
    Preferences::SetString("key_for_keys", R"(["GoogleTarvalyticsDataStore"])");
    EXPECT_EQ(TarvalyticsClient::CommonData().conversionValue, 7);
    EXPECT_EQ(TarvalyticsClient::CommonData().nb_sessions, 6);
    EXPECT_TRUE(Preferences::HasKey("CommonTarvalyticsDataStore"));
    EXPECT_EQ(Preferences::GetString("key_for_keys"), R"(["GoogleTarvalyticsDataStore"])");
}

TEST_F(DataCacheConverterTest, WhatCannotBeReadIsDroppedAndTheMoveStillEnds) {
    PlantOldStorage(R"("soon")");
    Preferences::SetString("GoogleTarvalyticsDataStore", R"({"data":[{"total_play_time":0}]})");
    Preferences::SetString("key_for_keys", R"(["GoogleTarvalyticsDataStore"])");
    TarvalyticsClient::GetUserId();
    EXPECT_EQ(TarvalyticsClient::CommonData().conversionValue, -1);
    EXPECT_FALSE(Preferences::HasKey("GoogleTarvalyticsUserProps"));
    EXPECT_FALSE(Preferences::HasKey("GoogleTarvalyticsTotalPlaytime"));
    EXPECT_FALSE(Preferences::HasKey("key_for_keys"));
}

TEST_F(DataCacheConverterTest, ADeviceWithoutOldDataGetsANewRecord) {
    Preferences::SetString("key_for_keys", R"(["towerhaul_a"])");
    const std::optional<std::string> userId = TarvalyticsClient::GetUserId();
    ASSERT_TRUE(userId);
    EXPECT_THAT(*userId, testing::MatchesRegex("[0-9a-f]{32}"));
    const CommonTarvalyticsDataStore& store = TarvalyticsClient::CommonData();
    EXPECT_EQ(store.nb_sessions, 1);
    EXPECT_EQ(store.lastSessionDate, store.installDate);
    EXPECT_EQ(store.conversionValue, -1);
    EXPECT_EQ(store.appSlug, "towerhaul");
    EXPECT_EQ(Preferences::GetString("key_for_keys"), R"(["towerhaul_a"])");
    Restart();
    EXPECT_EQ(TarvalyticsClient::GetUserId(), userId);
    EXPECT_EQ(TarvalyticsClient::CommonData().nb_sessions, 2);
}

}  // namespace
}  // namespace analytics
