#include <csignal>
#include <thread>

#include "engine/system/temporary_folder.h"
#include "engine/types/json_value.h"
#include "tests/support/virtual_display.h"

namespace engine {
namespace {

/// The games played by the profile, from a report line of the driver, if it is one.
std::optional<std::int64_t> GamesPlayed(const std::string& line) {
    if (!line.starts_with(R"({"match")")) return std::nullopt;
    return JsonValue::Parse(line)["games_played"].AsInteger();
}

TEST(KilledGame, StartsAgainWithEveryMatchItHadReportedAsSaved) {
    const TemporaryFolder data;
    const auto play = [&](int seed, int matches) {
        return ProgramCommand("playtest", {"--data-dir", data.Path(), "--seed", std::to_string(seed), "match",
                                           "--matches", std::to_string(matches)});
    };

    std::int64_t reported = 0;
    constexpr int KILLS = 5;
    for (int kill = 0; kill < KILLS; ++kill) {
        ChildProcess run(play(kill + 1, 50));
        // After a report, at a moment that falls somewhere else in the next match each time.
        for (bool waiting = true; waiting;) {
            const std::optional<std::string> line = run.ReadLine();
            ASSERT_TRUE(line) << "it ended before it reported a match";
            if (const auto played = GamesPlayed(*line)) {
                reported = *played;
                waiting = false;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60 + 97 * kill));
        run.Signal(SIGKILL);
        while (const std::optional<std::string> line = run.ReadLine()) {
            if (const auto played = GamesPlayed(*line)) reported = *played;
        }
        EXPECT_EQ(run.Wait().status, -SIGKILL);
    }

    const ChildProcess::Outcome last = ChildProcess(play(99, 1)).Wait();
    ASSERT_EQ(last.status, 0);
    ASSERT_THAT(last.lines, testing::SizeIs(1));
    // A kill may fall between a save and its report, so the store may hold a match more than was told.
    const std::int64_t played = *GamesPlayed(last.lines[0]);
    EXPECT_GE(played, reported + 1);
    EXPECT_LE(played, reported + 1 + KILLS);
}

}  // namespace
}  // namespace engine
