#pragma once

#include "engine/system/log.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/match.h"

namespace playtest {

/// The shipped game, played by the driver. The test fails on a warning or an error that it does not take.
class WholeGameTest : public testing::Test {
protected:
    void TearDown() override {
        run.reset();
        EXPECT_THAT(problems, testing::IsEmpty());
    }

    /// Starts the game over this test's data folder. One that is running is dropped without quitting.
    void Launch(std::uint64_t seed, PlayerKind player, app::Audience audience = app::Audience::PLAYERS,
                std::optional<glm::ivec2> size = {}) {
        series.reset();
        run.reset();
        run.emplace(app::Options{.dataDir = data.Path(),
                                 .settingsFile = settingsFile,
                                 .contentDir = contentDir,
                                 .size = size,
                                 .seed = seed},
                    audience);
        Log::Received().AddListener([this](const LogLine& line) {
            if (line.level != LogLevel::INFO) problems.push_back(line.message);
        });
        series.emplace(*run, MatchOptions{.player = player});
    }

    Player& Me() const { return series->GetPlayer(); }

    /// On a fresh profile, and without the figures that differ from one run to the next.
    JsonValue PlayAFirstMatch(std::uint64_t seed, PlayerKind player) {
        Launch(seed, player);
        series->Begin();
        JsonValue report = series->Play();
        report.Remove("rss_mb");
        std::filesystem::remove(data.Path() / "preferences.db");
        return report;
    }

    void Do(Routine deed) {
        const RoutineHandle doing = Me().StartRoutine(std::move(deed));
        series->StepUntil(
            "the deed", [&] { return !doing.IsRunning(); }, 90);
    }

    void Wait(double seconds) {
        for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) run->Step();
    }

    /// Whether a label with that in it can be seen.
    static bool Shows(std::string_view words);
    /// Ends the match at once in a draw. Content may make the player's tower sturdier or lighter than a rival's, so
    /// every tower is first brought down to the weakest; nothing else may have been built or struck.
    static void DrawNow();

    TemporaryFolder data;
    std::filesystem::path settingsFile;
    /// The shipped content when empty.
    std::filesystem::path contentDir;
    std::vector<std::string> problems;
    std::optional<GameRun> run;
    std::optional<MatchSeries> series;
};

}  // namespace playtest
