#pragma once

#include "tools/playtest/game_run.h"

namespace playtest {

/// Loads every content file, and creates every template and scene. Each fault is logged as an error.
JsonValue CheckContent(GameRun& run);

}  // namespace playtest
