#pragma once

#include <filesystem>
#include <functional>

#include "tools/playtest/player.h"

namespace playtest {

/// Who holds the phone: nobody, a good player, someone in their first matches, or someone who builds and then waits
/// at home.
enum class PlayerKind { IDLE, ACTIVE, NOVICE, TURTLE };

struct MatchOptions {
    PlayerKind player = PlayerKind::ACTIVE;
    /// Where the screenshots go; empty for none.
    std::filesystem::path shotsDir;
    /// Draws every frame of play off screen, and times it.
    bool draw = false;
};

/// Goes from the home screen through one match after another, by the real buttons.
class MatchSeries {
public:
    /// The game did not get to where it should have.
    struct Stuck : Error {
        using Error::Error;
    };

    /// After this much play, a match counts as undecided.
    static constexpr double LONGEST_MATCH = 600;

    MatchSeries(GameRun& run, MatchOptions options);

    /// Presses Play or Play again, and waits until play begins.
    void Begin();
    /// Plays until the result has been saved, and gives the match's report.
    JsonValue Play();
    /// Waits for the game-over screen, and stays on it for a while.
    void WatchTheEnd();

    Player& GetPlayer() const { return *_player; }
    /// Throws `Stuck` when it does not come about within that much game time.
    void StepUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);

private:
    void Wait(double seconds);
    void Shoot(std::string_view name);

    GameRun& _run;
    MatchOptions _options;
    Ref<Player> _player;
    int _match = 0;
    int _shots = 0;
};

/// Prints a report after each match. An undecided one ends the series.
void PlayMatches(GameRun& run, int count, const MatchOptions& options);

}  // namespace playtest
