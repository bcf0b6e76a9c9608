/*
 * Launches the game and checks that each generated getter yields the same object as a direct
 * lookup, then launches again to see that the new run has services of its own while the old handle
 * goes empty.
 */
#include "app/services_getters.h"

#include "tests/app/whole_game_test.h"

namespace playtest {
namespace {

using Getters = app::ServicesManagerGettersGenerated;

TEST_F(WholeGameTest, TheGeneratedGettersReachEveryServiceOfTheBuildAndKeepIt) {
    Launch(1, PlayerKind::IDLE);
    Wait(1);
    const core::ServicesManager& manager = *core::ServicesManager::Instance();
    ASSERT_TRUE(manager.IsInitialized());

    EXPECT_EQ(Getters::GetGameFlow(manager), gameplay::GameFlow::Instance());
    EXPECT_EQ(Getters::GetAnalyticsCenter(manager), manager.GetService<analytics::AnalyticsCenter>());
    EXPECT_EQ(Getters::GetIdfaManager(manager), manager.GetService<analytics::IdfaManager>());
    EXPECT_EQ(Getters::GetDeviceLocationManager(manager), manager.GetService<analytics::DeviceLocationManager>());
    EXPECT_EQ(Getters::GetAttributionManager(manager), manager.GetService<analytics::AttributionManager>());
    // The comparisons above would also hold for two empty handles, so each one must be set as
    // well.
    for (const bool found : {bool(Getters::GetGameFlow(manager)), bool(Getters::GetAnalyticsCenter(manager)),
                             bool(Getters::GetIdfaManager(manager)), bool(Getters::GetDeviceLocationManager(manager)),
                             bool(Getters::GetAttributionManager(manager))}) {
        EXPECT_TRUE(found);
    }

    // A restart is a new run, and its getters ask its own manager.
    const auto before = Getters::GetAnalyticsCenter(manager);
    // `manager` refers to the first run's object, so after this launch the instance is asked for
    // anew.
    Launch(2, PlayerKind::IDLE);
    Wait(1);
    const auto after = Getters::GetAnalyticsCenter(*core::ServicesManager::Instance());
    EXPECT_TRUE(after);
    // The handle kept from the first run turns false once its service is gone.
    EXPECT_FALSE(before);
}

}  // namespace
}  // namespace playtest
