#pragma once

#include <memory>
#include <optional>

#include "app/launch.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/render/offscreen_display.h"
#include "engine/system/temporary_folder.h"
#include "engine/types/json_value.h"
#include "game/layer.h"

namespace playtest {

using namespace game;

inline constexpr double FRAME_SECONDS = 1.0 / 60;

/// One run of the real game on a virtual clock, with no window. It goes as fast as it is stepped.
class GameRun {
public:
    /// Loads the main scene. Throws `ContentError`.
    explicit GameRun(const app::Options& options, app::Audience audience = app::Audience::PLAYERS);
    ~GameRun();

    /// One frame, after the web requests in flight have been answered.
    void Step();
    /// Made on first use. Throws `DisplayError`.
    OffscreenDisplay& Display();
    /// Quits as the game does, and gives the exit status: 1 if an error was logged.
    int Quit();

private:
    TemporaryFolder _defaultDataDir;
    Engine _engine;
    std::optional<OffscreenDisplay> _display;
};

/// Prints one object on a line of its own, at once.
void PrintLine(const JsonValue& object);

/// Rounded to that many decimals, for a report.
double Rounded(double value, int decimals);

}  // namespace playtest
