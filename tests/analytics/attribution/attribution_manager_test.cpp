/*
 * Checks how `AttributionManager` carries a conversion value between the cache, the platform and
 * the analytics events, and from when `ConversionValueController` counts its hours. A value is put
 * in the cache before the manager is built, and results are read back from the cache and the
 * recording provider.
 */
#include "analytics/attribution/attribution_manager.h"

#include "core/storage/data_cache.h"
#include "tests/analytics/attribution/attribution_test.h"

namespace analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AttributionManagerTest : public AttributionTest {
protected:
    static void Keep(int value) {
        DataCache::CacheValue("CONVERSION_VALUE_LAST_VALUE", value, -1, TIME_UNIT::Milliseconds, false,
                              ENVIRONMENT::PRODUCTION);
    }
    static JSON Kept() {
        return DataCache::GetValue("CONVERSION_VALUE_LAST_VALUE", {}, false, ENVIRONMENT::PRODUCTION);
    }
};

TEST_F(AttributionManagerTest, WithoutAKeptValueThereIsNone) {
    AttributionManager manager;
    EXPECT_EQ(manager.Init(), ServiceStatus::SUCCESS);
    EXPECT_EQ(manager.GetConversionValue(), -1);
    // With nothing kept, a direct set is ignored: the 4 reaches neither the getter nor the cache.
    manager.DirectSetConversionValue(4);
    EXPECT_EQ(manager.GetConversionValue(), -1);
    EXPECT_FALSE(Kept());
}

TEST_F(AttributionManagerTest, TheValueOnlyRisesAndThePlatformHasTheLastWord) {
    StartAnalyticsCenter();
    Keep(5);
    AttributionManager manager;
    manager.Init();
    EXPECT_EQ(manager.GetConversionValue(), 5);
    // 3 is below the kept 5 and 5 merely equals it, so neither changes anything.
    manager.DirectSetConversionValue(3);
    manager.DirectSetConversionValue(5);
    EXPECT_EQ(Kept().ToInt(), 5);

    manager.SetConversionValue(9);
    Advance(0.5);
    // The 9 does not last: -1 replaces it in the getter, the cache, the user property and the
    // event.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("ConversionValue: \"9\" was trying to be sent to Apple.")));
    EXPECT_EQ(manager.GetConversionValue(), -1);
    EXPECT_EQ(Kept().ToInt(), -1);
    const auto& got = RecordingProvider<>::Got();
    EXPECT_EQ(
        got.properties,
        (EventParameters{{"is Tarvexer", false}, {"conversion value", -1}, {"conv value version", "decision tree"}}));
    ASSERT_THAT(got.Keys(), ElementsAre("conversion value update"));
    EXPECT_EQ(got.events[0].Own(), (EventParameters{{"conversion value", -1}, {"formula", "decision tree"}}));

    manager.Reset();
    EXPECT_FALSE(Kept());
    EXPECT_EQ(manager.GetConversionValue(), -1);
}

TEST_F(AttributionManagerTest, TheControllerCountsFromTheFirstInstall) {
    StartAnalyticsCenter();
    AttributionManager manager;
    manager.Init();
    const ConversionValueController first(manager, ConfigFile{.trackedTime = 48, .version = "v3"});
    Advance(1);
    EXPECT_EQ(first.Version(), "v3");
    EXPECT_FALSE(first.HasExpired());
    GetEngine().SkipTime(30 * 3600);
    const ConversionValueController later(manager);
    // The second controller is new, yet 30 hours have passed since the first: more than 24, less
    // than 48. Counting from its own creation, it would not have expired at 24.
    EXPECT_TRUE(later.HasExpired(24));
    EXPECT_FALSE(later.HasExpired(48));
    EXPECT_EQ(later.Version(), std::nullopt);
    Advance(1);
    EXPECT_EQ(manager.GetConversionValue(), -1);
}

}  // namespace
}  // namespace analytics
