#include <csignal>
#include <fstream>

#include "engine/system/screen.h"
#include "engine/ui/scripted_finger.h"
#include "game/buildings/tower_defense.h"
#include "game/profile/player_profile.h"
#include "tests/app/whole_game_test.h"
#include "tests/support/virtual_display.h"

namespace playtest {
namespace {

/// Where a button is for xdotool, which counts from the top.
std::pair<std::string, std::string> PlaceOf(std::string_view button) {
    const Vec2 center = ScriptedFinger::CenterOf(*FindSceneObject(button));
    return {std::to_string(RoundToInt(center.x)), std::to_string(RoundToInt(Screen::Size().y - center.y))};
}

/// The shipped content, but for matches of a few seconds: each second of sudden death after the first two topples the
/// weakest army left, whatever the towers' hit points, until one stands.
void CopyContentWithShortMatches(const std::filesystem::path& folder) {
    std::filesystem::copy(std::filesystem::canonical(Content::DefaultFolder()), folder,
                          std::filesystem::copy_options::recursive);
    std::ofstream(folder / "data/match/game.json")
        << R"({"type": "GameData", "playerJoinInterval": 0.1, "introDuration": 0.2, "switchIntroCamDuration": 0.2,
               "gameDuration": 2, "overtimeDuration": 1, "endGameDelay": 0.2})";
}

/// Read as another program would, from a copy of the store.
int GamesPlayedIn(const std::filesystem::path& dataDir) {
    const TemporaryFolder copy;
    std::error_code notYetThere;
    std::filesystem::copy_file(dataDir / "preferences.db", copy.Path() / "preferences.db", notYetThere);
    const Engine engine({.dataDir = copy.Path(), .logToStandardError = false});
    return Content::Create<PlayerProfile>()->CurrentProfile().gamesPlayed;
}

TEST_F(WholeGameTest, InTheRealWindowMouseAndKeysLeadFromHomeToPlayAgain) {
    Launch(1, PlayerKind::IDLE);
    Wait(2);
    const auto play = PlaceOf("PlayButton");
    series->Begin();
    BuildingOf<TowerDefense>(PlayerArmy())->DebugDoKill();
    series->Play();
    series->WatchTheEnd();
    const auto playAgain = PlaceOf("PlayAgainButton");
    series.reset();
    run.reset();

    const TemporaryFolder content;
    const TemporaryFolder saves;
    CopyContentWithShortMatches(content.Path());
    const VirtualDisplay display;
    ChildProcess game(
        ProgramCommand("towerhaul", {"--content", content.Path(), "--data-dir", saves.Path(), "--size", "540x960"}));
    const std::string window = display.WaitForWindow("Towerhaul", true);

    // No deadline: under an emulator the game takes minutes to get there. A game that has gone makes xdotool fail, and
    // one that never gets there meets the suite's time-out.
    for (const auto& [games, place] : {std::pair(1, play), std::pair(2, playAgain)}) {
        while (GamesPlayedIn(saves.Path()) < games) {
            display.Do({"mousemove", "--window", window, place.first, place.second, "click", "1"});
            display.Do({"keydown", "w", "sleep", "0.3", "keyup", "w"});
        }
    }
    game.Signal(SIGTERM);
    const ChildProcess::Outcome outcome = game.Wait();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, testing::IsEmpty());
    EXPECT_GE(GamesPlayedIn(saves.Path()), 2);
}

TEST(Playtest, ItsCommandsPrintOneObjectEachAndFindNoFault) {
    const std::pair<std::vector<std::string>, const char*> commands[] = {
        {{"check"}, "templates"}, {{"crowd", "--units", "40"}, "sim_ms_p50"}, {{"match", "--seed", "7"}, "armies"}};
    for (const auto& [command, member] : commands) {
        const ChildProcess::Outcome outcome = ChildProcess(ProgramCommand("playtest", command)).Wait();
        EXPECT_EQ(outcome.status, 0);
        ASSERT_THAT(outcome.lines, testing::SizeIs(1));
        EXPECT_TRUE(JsonValue::Parse(outcome.lines[0]).Find(member)) << outcome.lines[0];
    }
}

}  // namespace
}  // namespace playtest
