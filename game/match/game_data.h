#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// The timings of a match, in seconds.
struct GameData : DataAsset {
    static void Describe(Type<GameData>& type);

    /// The player's included.
    int seats = 4;
    float playerJoinInterval = 0.5f;
    /// From the result to the game-over screen.
    float endGameDelay = 2;
    float introDuration = 2;
    float switchIntroCamDuration = 1;
    float gameDuration = 120;
    /// With this much left, the clock counts down.
    float endCountdownSecs = 10;
    /// Sudden death, after the regular time. 0 or less: none.
    float overtimeDuration = 10;
};

}  // namespace game
