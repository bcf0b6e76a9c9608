/*
 * Plays whole matches through the game's own screens: it taps the real buttons, steps the run
 * frame by frame and lets a scripted player component steer the hero. `PlayMatches` calls `Begin`,
 * `Play` and `WatchTheEnd` in that order for each match, and the next match starts from the
 * game-over screen that the last one ended on. Waiting is counted in frames of game time, so a
 * condition that never comes true ends in `Stuck`, which is logged as an error and ends the
 * series.
 */
#include "tools/playtest/match.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/level/level_data.h"
#include "game/level/level_manager.h"
#include "game/match/in_game_state.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_data.h"
#include "gameplay/flow/game_flow.h"
#include "tools/playtest/active_player.h"
#include "tools/playtest/match_record.h"
#include "tools/playtest/novice_player.h"
#include "tools/playtest/timing.h"
#include "tools/playtest/turtle_player.h"

namespace playtest {

namespace {

using State = InGameState::StateEnum;

constexpr double SECONDS_BETWEEN_SHOTS = 10;
constexpr double SECONDS_ON_GAME_OVER = 10;

State MatchState() { return Content::Injected<InGameState>()->State(); }
/// Whether the news line shows, fully, something other than `last`, which it then becomes.
bool NewsCameIn(std::string& last) {
    const Ref<SceneObject> line = FindSceneObject("News");
    // While the line is still fading, `last` is left alone, so the same text counts once it shows
    // fully.
    if (!line || line->GetComponent<CanvasGroup>()->Alpha() < 0.99f) return false;
    const std::string& shown = line->GetTransform().Find("Text")->GetComponent<Text>()->GetText();
    if (shown == last) return false;
    last = shown;
    return true;
}

int CurrentScreen() { return GameFlow::Instance()->CurrentState()->Id(); }
const PlayerProfile::PlayerProfileDescriptor& Profile() { return Content::Injected<PlayerProfile>()->CurrentProfile(); }

int ResidentMegabytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second number in `statm` counts resident pages. Multiplication binds tighter than the
    // shift, which turns bytes into mebibytes: 51,200 pages of 4,096 bytes give 200. If the file
    // cannot be read, the count stays 0.
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace

MatchSeries::MatchSeries(GameRun& run, MatchOptions options) : _run(run), _options(std::move(options)) {
    const Ref<SceneObject> seat = SceneObject::Create("Scripted player");
    switch (_options.player) {
        case PlayerKind::IDLE: _player = seat->AddComponent<Player>(); break;
        case PlayerKind::ACTIVE: _player = seat->AddComponent<ActivePlayer>(); break;
        case PlayerKind::NOVICE: _player = seat->AddComponent<NovicePlayer>(); break;
        case PlayerKind::TURTLE: _player = seat->AddComponent<TurtlePlayer>(); break;
    }
    // It stays off until `Begin` turns it on, and `WatchTheEnd` turns it off again once a match
    // has its result.
    _player->SetEnabled(false);
    if (!_options.shotsDir.empty()) std::filesystem::create_directories(_options.shotsDir);
}

void MatchSeries::Begin() {
    ++_match;
    _shots = 0;
    const bool isNew = Profile().tuto;
    const bool atHome = CurrentScreen() == GameStates::Home;
    if (atHome) {
        Wait(1.5);
        Shoot("home");
    }
    // From here on the player watches the screen, so that it sees the intro's look over the level.
    _player->SetEnabled(true);
    const char* button = atHome ? "PlayButton" : "PlayAgainButton";
    // The condition does the work here: each check looks the button up anew and taps it, until a
    // tap lands.
    StepUntil(button, [&] { return _player->GetThumb().Tap(FindSceneObject(button)); });

    StepUntil("matchmaking", [] { return MatchState() == State::MATCHMAKING; });
    Wait(1.2);
    Shoot("matchmaking");
    StepUntil("the intro", [] { return MatchState() != State::MATCHMAKING; });
    Wait(1.5);
    Shoot("intro");
    StepUntil("the countdown", [] { return MatchState() != State::INTRO; });
    Wait(0.5);
    Shoot("countdown");
    StepUntil("play", [] { return MatchState() == State::PLAYING; });
    if (!isNew) return;
    Wait(1.5);
    Shoot("tutorial");
}

JsonValue MatchSeries::Play() {
    MatchRecord record;
    // Taken before the first frame, so the report gives the level the match was started at, while
    // `xp` and `games_played` are read after the last one.
    const std::int64_t level = Content::Injected<XpData>()->GetStep(Profile().xp).Level();
    std::vector<double> frameMs;
    int mostTriangles = 0;
    _player->SetEnabled(true);
    // One more shot whenever the news line has come in with something new.
    std::string news;
    for (double nextShot = SECONDS_BETWEEN_SHOTS; MatchState() == State::PLAYING && record.Seconds() < LONGEST_MATCH;) {
        // The time covers the step, with any wait for web answers, and the drawing, but not the
        // record or the screenshots.
        const Stopwatch::time_point start = Stopwatch::now();
        _run.Step();
        if (_options.draw) {
            mostTriangles = std::max(mostTriangles, _run.Display().Draw().triangles);
            frameMs.push_back(MillisecondsSince(start));
        }
        record.Watch(_player->GetThumb().Dragging());
        if (!_options.shotsDir.empty() && NewsCameIn(news)) Shoot(fmt::format("news_{:03.0f}s", record.Seconds()));
        if (record.Seconds() < nextShot) continue;
        // Named after the planned time, not the exact one, which gives `play_010s`, `play_020s`
        // and so on.
        Shoot(fmt::format("play_{:03.0f}s", nextShot));
        nextShot += SECONDS_BETWEEN_SHOTS;
    }
    JsonValue report = JsonValue::Members{{"match", _match},
                                          {"level", FindComponent<LevelManager>()->SelectedLevel()->Name()},
                                          {"player_level", level},
                                          {"result", record.Result()},
                                          {"seconds", Rounded(record.Seconds(), 1)},
                                          {"stuck_s", Rounded(record.LongestStuck(), 1)},
                                          {"errors", Log::ErrorCount()},
                                          {"xp", Profile().xp},
                                          {"games_played", Profile().gamesPlayed},
                                          {"objects", FindComponents<Transform>(Inactive::INCLUDE).size()},
                                          {"rss_mb", ResidentMegabytes()},
                                          {"armies", record.ArmiesToJson()}};
    if (_options.draw) {
        report.Set("frame_ms_p50", Rounded(Percentile(frameMs, 0.5), 2));
        report.Set("frame_ms_p99", Rounded(Percentile(frameMs, 0.99), 2));
        // Frames of a blank picture would time nothing.
        if (mostTriangles == 0) Log::Error(fmt::format("Nothing was drawn in match {}", _match));
    }
    return report;
}

void MatchSeries::WatchTheEnd() {
    Wait(1.2);
    _player->SetEnabled(false);
    Shoot("result");
    StepUntil("the game-over screen", [] { return CurrentScreen() == GameStates::GameOver; });
    Wait(SECONDS_ON_GAME_OVER * 0.3);
    Shoot("game_over");
    Wait(SECONDS_ON_GAME_OVER * 0.7);
}

// The condition is checked before each step, so one that already holds costs no frame. With the
// default of 30 s it allows 1,800 steps and checks once more after the last before it throws.
void MatchSeries::StepUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    for (int framesLeft = RoundToInt(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft == 0) throw Stuck(fmt::format("Waited {} s in vain for {}", seconds, what));
        _run.Step();
    }
}

void MatchSeries::Wait(double seconds) {
    for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) _run.Step();
}

// Without a folder it returns before `Display` is called, so no display is made for it. The
// running number, restarted in `Begin`, keeps a match's files in order by name, as in
// `match1_01_home.png`.
void MatchSeries::Shoot(std::string_view name) {
    if (_options.shotsDir.empty()) return;
    _run.Display().SaveScreenshot(_options.shotsDir / fmt::format("match{}_{:02}_{}.png", _match, ++_shots, name));
}

void PlayMatches(GameRun& run, int count, const MatchOptions& options) {
    MatchSeries series(run, options);
    try {
        for (int i = 0; i < count; ++i) {
            series.Begin();
            const JsonValue report = series.Play();
            // Printed before the result is looked at, so an undecided match is reported too.
            PrintLine(report);
            if (report["result"] == "UNDECIDED") {
                // The game did not end a match, and the matches asked for are not all played.
                Log::Error(fmt::format("Match {} was still undecided after {} s of play, and ended the run", i + 1,
                                       MatchSeries::LONGEST_MATCH));
                return;
            }
            series.WatchTheEnd();
        }
    } catch (const MatchSeries::Stuck& stuck) {
        // The error logged here makes `Quit` return a failure, though the exception goes no
        // further. If the wait failed in `WatchTheEnd`, the match's report is already out; if in
        // `Begin`, there is none.
        Log::Error(stuck.what());
    }
}

}  // namespace playtest
