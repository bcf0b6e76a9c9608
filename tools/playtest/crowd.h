#pragma once

#include "tools/playtest/game_run.h"

namespace playtest {

/// Has four armies of `units` soldiers in all fight in the middle of a level, the fallen replaced, and reports how long
/// the frames took. With `render`, each frame is also drawn.
JsonValue MeasureCrowd(GameRun& run, int units, bool render);

}  // namespace playtest
