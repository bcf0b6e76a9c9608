#pragma once

#include "engine/fwd.h"

namespace engine {
struct Settings;
}

namespace app {

/// Only the program that was built for testers says yes to the tester switch.
enum class Audience { PLAYERS, TESTERS };

/// Turns a new engine into the game: its settings, its types, its start-up hooks, and the main scene.
/// Throws `ContentError`.
void StartGame(engine::Engine& engine, const engine::Settings& settings, Audience audience);

/// The whole program, in a window. Gives the exit status.
int RunGame(int argc, const char* const* argv, Audience audience);

}  // namespace app
