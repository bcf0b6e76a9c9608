/*
 * Checks how the player's profile is stored and recovered, how a total of xp maps to a level, and
 * how the xp bar shows it. The stored part restarts the game between writing and reading, so that
 * nothing in memory can stand in for what was saved. XpBarTest builds on the same fixture and
 * reads the bar as a person does: the level and points from their texts, the fill from the widget.
 * Both halves share the injected XpData, whose steps each test sets before it uses them.
 */
#include <climits>
#include <cstdio>
#include <tuple>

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
        // Two levels of 100 points are listed. Totals beyond them go on in steps of the last size,
        // so that 230 is level 3 with 30 points.
        data.xpSteps = {{100}, {100}};
        return data;
    }
};

TEST_F(ProfileTest, IsStoredOnlyWhenSavedAndThenSurvivesACrash) {
    EXPECT_EQ(Profile().CurrentProfile().name, "Player");
    EXPECT_EQ(DataCache::GetString("player_profile"), "");

    Profile().CurrentProfile() = {"Zoë", 45, false, 3};
    Profile().Save();
    // The kill follows the save at once, so the profile has to be stored by the time Save returns.
    KillAndRestart();

    EXPECT_EQ(DataCache::GetString("player_profile"),
              R"({"value":{"name":"Zoë","xp":45,"tuto":false,"gamesPlayed":3}})");
    EXPECT_EQ(Profile().CurrentProfile().xp, 45);
}

TEST_F(ProfileTest, OneThatCannotBeReadIsKeptAside) {
    // Four kinds of damage: a text cut off halfway, a list in place of the object, a number in
    // place of the profile, and words in place of the xp.
    for (const char* damaged : {R"({"value":{"name":"Zo)", "[1]", R"({"value":7})", R"({"value":{"xp":"many"}})"}) {
        SCOPED_TRACE(damaged);
        Preferences::SetString("player_profile", damaged);
        Restart();

        EXPECT_EQ(Profile().CurrentProfile().xp, 0);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("player_profile_damaged")));
        // Saving writes a fresh profile under the ordinary key. The damaged text has to outlast
        // that, and the restart after it, under a key of its own.
        Profile().Save();
        KillAndRestart();
        EXPECT_EQ(DataCache::GetString("player_profile_damaged"), damaged);
    }
}

TEST_F(ProfileTest, EveryTotalHasALevel) {
    const XpData& data = LevelsOfAHundred();
    // Within the listed steps a total that hits a boundary opens the next level: 100 gives index 1
    // and 200 gives 2. Past them it still belongs to the level it fills: 300 stays at 2 and 301
    // gives 3. Totals below zero count as the first level. At INT_MAX the level ends at
    // 2'147'483'700, beyond an int, hence the 64-bit index.
    const std::pair<int, std::int64_t> indexByXp[] = {
        {INT_MIN, 0}, {-1, 0},  {0, 0},   {99, 0},  {100, 1},
        {199, 1},     {200, 2}, {300, 2}, {301, 3}, {INT_MAX, 21'474'836}};
    for (const auto& [xp, index] : indexByXp) {
        EXPECT_THAT(data.GetStep(xp), FieldsAre(_, index * 100, index * 100 + 100, index)) << xp;
    }
}

class XpBarTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        StartAnalyticsCenter();
        bar = Spawn<XpBar>(R"({"template": "templates/ui/widgets/xp_bar"})");
        fill = bar->GetSceneObject().GetComponentInChildren<TweenedProgressBar>();
    }

    std::string Reads(const char* path) const {
        return bar->GetTransform().Find(path)->GetComponent<Text>()->GetText();
    }

    /// The level, and the points beside a bar that is filled as far as they say.
    void ExpectShows(const char* level, const char* points) const {
        EXPECT_EQ(Reads("Badge/Level"), level);
        EXPECT_EQ(Reads("Bar/Points"), points);
        int won = 0, needed = 0;
        // The numbers are read back from the text, so that the fill is held against what is shown
        // and not against a second calculation.
        ASSERT_EQ(std::sscanf(points, "%d / %d", &won, &needed), 2);
        EXPECT_FLOAT_EQ(fill->Progress(), static_cast<float>(won) / static_cast<float>(needed)) << points;
    }

    Ref<XpBar> bar;
    Ref<TweenedProgressBar> fill;
};

TEST_F(XpBarTest, TheBarFillsThroughEachLevelGained) {
    LevelsOfAHundred();
    // The bar waits for the last argument before it moves: after 0.4 of the 0.5 seconds it still
    // shows the start. The way to 230 passes 100 and 200, hence one event each for levels 2 and 3.
    bar->DoXpTween(90, 230, 0.5f);
    Advance(0.4);
    ExpectShows("1", "90 / 100");

    Advance(3);
    ExpectShows("3", "30 / 100");
    std::vector<std::string> levels;
    for (const auto& event : Reported("player level up")) {
        for (const auto& [key, value] : event.Own()) levels.push_back(ParameterText(value));
    }
    EXPECT_THAT(levels, ElementsAre("2", "3"));
}

TEST_F(XpBarTest, ALevelJustReachedShowsAnEmptyBarAndNoPointsYet) {
    Content::Injected<XpData>()->xpSteps = {{15}, {35}};
    // With steps of 15 and 35, a total of 15 ends level 1 and shows level 2 empty. 85 is 15 + 35 +
    // 35, the exact end of a level past the list, so it reads as full.
    for (const auto& [xp, level, points] :
         {std::tuple{15, "2", "0 / 35"}, {30, "2", "15 / 35"}, {85, "3", "35 / 35"}, {0, "1", "0 / 15"}}) {
        Profile().CurrentProfile().xp = xp;
        bar->InitWithCurrentXp();
        ExpectShows(level, points);
    }
    bar->DoXpTween(10, 15, 0);
    Advance(3);
    ExpectShows("2", "0 / 35");
}

// The person sees the number, the level and the fill together: none of them may run ahead into the next level.
TEST_F(XpBarTest, TheNumberTheFillAndTheLevelMoveOnTogether) {
    Content::Injected<XpData>()->xpSteps = {{15}, {35}};
    // Measured from the drawn widths and not from Progress, since the two could differ while the
    // bar moves.
    const auto fillShown = [&] {
        const float track = bar->GetTransform().Find("Bar/Track")->GetComponent<RectTransform>()->Size().x;
        return bar->GetTransform().Find("Bar/Track/Fill")->GetComponent<RectTransform>()->Size().x / track;
    };
    // The first pair ends exactly on a boundary. The second passes 15 and 50 and ends at 10 of 35.
    // The third also passes 85, beyond the listed steps.
    for (const auto& [prev, current] : {std::pair{10, 15}, {10, 60}, {0, 100}}) {
        bar->DoXpTween(prev, current, 0.2f);
        std::string level = Reads("Badge/Level");
        std::string points = Reads("Bar/Points");
        float filled = fillShown();
        // level, points and filled hold what the frame before showed, so when the level changes
        // they are the last sight of the level left behind.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            const std::string nowLevel = Reads("Badge/Level");
            int won = 0, needed = 0;
            ASSERT_EQ(std::sscanf(Reads("Bar/Points").c_str(), "%d / %d", &won, &needed), 2);
            if (nowLevel != level) {
                // The level before had been counted to its end, and the fill had reached it.
                int last = 0, lastNeeded = 0;
                ASSERT_EQ(std::sscanf(points.c_str(), "%d / %d", &last, &lastNeeded), 2);
                EXPECT_EQ(last, lastNeeded) << prev << " to " << current << " at level " << level;
                EXPECT_NEAR(filled, 1, 0.01) << prev << " to " << current << " at level " << level;
                level = nowLevel;
            }
            EXPECT_LE(won, needed) << prev << " to " << current << " at level " << level;
            points = Reads("Bar/Points");
            filled = fillShown();
        }
        const XpData::XpStep end = Content::Injected<XpData>()->GetStep(current);
        ExpectShows(std::to_string(end.stepIndex + 1).c_str(),
                    fmt::format("{} / {}", current - end.startXp, end.stepData.xp).c_str());
    }
}

}  // namespace
}  // namespace game
