#include "tools/playtest/game_run.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"

namespace playtest {

namespace {

/// A server that hangs slows the run by this much a frame, until its request times out.
constexpr double LONGEST_WAIT_FOR_ANSWERS = 0.25;

EngineOptions OnVirtualClock(const app::Options& options, const TemporaryFolder& defaultDataDir) {
    EngineOptions engineOptions = options.ForEngine([&] { return defaultDataDir.Path(); });
    // It starts at the true date, so that a server accepts what is signed with it.
    engineOptions.virtualClock =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return engineOptions;
}

}  // namespace

GameRun::GameRun(const app::Options& options, app::Audience audience)
    : _engine(OnVirtualClock(options, _defaultDataDir)) {
    if (options.size) Screen::Resize(options.size->x, options.size->y);
    app::StartGame(_engine, options.settingsFile.empty() ? Settings() : Settings::Load(options.settingsFile), audience);
}

GameRun::~GameRun() = default;

void GameRun::Step() {
    Http::WaitForAnswers(LONGEST_WAIT_FOR_ANSWERS);
    _engine.RunFrame(FRAME_SECONDS);
}

OffscreenDisplay& GameRun::Display() { return _display ? *_display : _display.emplace(); }

int GameRun::Quit() {
    _engine.Quit();
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void PrintLine(const JsonValue& object) {
    fmt::print("{}\n", object.Dump());
    std::fflush(stdout);
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace playtest
