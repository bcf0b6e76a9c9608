/*
 * Prepares a world where resources and coins can be collected, spent and observed. Setup loads the
 * two resource kinds and fetches the two ledgers, SpawnHero makes an account holder, and Reported
 * reads back the analytics events that the recording provider has caught.
 */
#pragma once

#include "game/economy/currency_data.h"
#include "game/economy/inventory_data.h"
#include "gameplay/entities/health.h"
#include "tests/game/game_test.h"
#include "tests/support/recording_provider.h"

namespace game {

/// The shipped channels and kinds of resource, a pool, and analytics that are recorded.
class EconomyTest : public GameTest {
protected:
    enum class Who { BOT, PLAYER };

    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        RecordingProvider<>::Register(types);
        // The config has to exist by the time analytics starts; it names the recording provider so
        // that events can be read back.
        Content::Define("Analytics/AnalyticsConfig", R"({"type": "AnalyticsProviderConfig"})");
    }

    void SetUp() override {
        GameTest::SetUp();
        wood = Content::Load<ResourceRewardData>("data/resources/wood");
        stone = Content::Load<ResourceRewardData>("data/resources/stone");
        // Starting amounts are cleared so that every balance in a test comes from the test's own
        // calls.
        wood->initialInventoryAmount = stone->initialInventoryAmount = 0;
        inventory = Content::Injected<InventoryData>();
        coins = Content::Injected<CoinsData>();
    }

    /// A hero that has only hit points and a magnet.
    Ref<Health> SpawnHero(Who who, const Vec3& position = {}) {
        // The player's mark is a set of extra components ending in a comma, because another
        // component follows it in the JSON. A bot gets an empty string there.
        const char* mark =
            who == Who::PLAYER ? R"("VirtualCamera": {}, "PlayerController": {"_virtualCamera": "@"},)" : "";
        return Spawn<Health>(fmt::format(R"({{"components": {{"Entity": {{}}, "Health": {{"_healthData": {{}}}}, {}
            "ResourceRewardCollectorController": {{"_collectTransform": "@"}}}}}})",
                                         mark),
                             {.position = position});
    }

    static std::vector<Recording::Sent> Reported(std::string_view event) {
        return RecordingProvider<>::Got().Named(event);
    }

    Ref<ResourceRewardData> wood;
    Ref<ResourceRewardData> stone;
    Ref<InventoryData> inventory;
    Ref<CoinsData> coins;
};

}  // namespace game
