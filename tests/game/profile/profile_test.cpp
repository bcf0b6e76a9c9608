#include <climits>

#include "core/storage/data_cache.h"
#include "engine/system/preferences.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_bar.h"
#include "gameplay/widgets/tweened_progress_bar.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::_;

class ProfileTest : public EconomyTest {
protected:
    static PlayerProfile& Profile() { return *Content::Injected<PlayerProfile>(); }

    static XpData& LevelsOfAHundred() {
        XpData& data = *Content::Injected<XpData>();
        data.xpSteps = {{100}, {100}};
        return data;
    }
};

TEST_F(ProfileTest, IsStoredOnlyWhenSavedAndThenSurvivesACrash) {
    EXPECT_EQ(Profile().CurrentProfile().name, "Player");
    EXPECT_EQ(DataCache::GetString("player_profile"), "");

    Profile().CurrentProfile() = {"Zoë", 45, false, 3};
    Profile().Save();
    KillAndRestart();

    EXPECT_EQ(DataCache::GetString("player_profile"),
              R"({"value":{"name":"Zoë","xp":45,"tuto":false,"gamesPlayed":3}})");
    EXPECT_EQ(Profile().CurrentProfile().xp, 45);
}

TEST_F(ProfileTest, OneThatCannotBeReadIsKeptAside) {
    for (const char* damaged : {R"({"value":{"name":"Zo)", "[1]", R"({"value":7})", R"({"value":{"xp":"many"}})"}) {
        SCOPED_TRACE(damaged);
        Preferences::SetString("player_profile", damaged);
        Restart();

        EXPECT_EQ(Profile().CurrentProfile().xp, 0);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("player_profile_damaged")));
        Profile().Save();
        KillAndRestart();
        EXPECT_EQ(DataCache::GetString("player_profile_damaged"), damaged);
    }
}

TEST_F(ProfileTest, EveryTotalHasALevel) {
    const XpData& data = LevelsOfAHundred();
    const std::pair<int, std::int64_t> indexByXp[] = {
        {INT_MIN, 0}, {-1, 0},  {0, 0},   {99, 0},  {100, 1},
        {199, 1},     {200, 2}, {300, 2}, {301, 3}, {INT_MAX, 21'474'836}};
    for (const auto& [xp, index] : indexByXp) {
        EXPECT_THAT(data.GetStep(xp), FieldsAre(_, index * 100, index * 100 + 100, index)) << xp;
    }
}

TEST_F(ProfileTest, TheBarFillsThroughEachLevelGained) {
    LevelsOfAHundred();
    StartAnalyticsCenter();
    const auto bar = Spawn<XpBar>(R"({"template": "templates/ui/widgets/xp_bar"})");
    const auto reads = [&](const char* path) {
        return bar->GetTransform().Find(path)->GetComponent<Text>()->GetText();
    };
    const auto fill = bar->GetSceneObject().GetComponentInChildren<TweenedProgressBar>();

    bar->DoXpTween(90, 230, 0.5f);
    Advance(0.4);
    EXPECT_EQ(reads("Badge/Level"), "1");
    EXPECT_EQ(reads("Bar/Points"), "90 / 100");
    EXPECT_FLOAT_EQ(fill->Progress(), 0.9f);

    Advance(3);
    EXPECT_EQ(reads("Badge/Level"), "3");
    EXPECT_EQ(reads("Bar/Points"), "230 / 300");
    EXPECT_FLOAT_EQ(fill->Progress(), 0.3f);
    std::vector<std::string> levels;
    for (const auto& event : Reported("player level up")) {
        for (const auto& [key, value] : event.Own()) levels.push_back(ParameterText(value));
    }
    EXPECT_THAT(levels, ElementsAre("2", "3"));
}

}  // namespace
}  // namespace game
