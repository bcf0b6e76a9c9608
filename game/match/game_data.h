#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

struct ArmyDataSet;

/// The timings of a match, in seconds.
struct GameData : DataAsset {
    static void Describe(Type<GameData>& type);

    /// The player's included. Each seat is an army, so there are no more than the armies.
    int seats = 4;
    float playerJoinInterval = 0.5f;
    /// From the result to the game-over screen.
    float endGameDelay = 2;
    float introDuration = 2;
    float switchIntroCamDuration = 1;
    float gameDuration = 120;
    /// With this much left, the clock counts down.
    float endCountdownSecs = 10;
    /// Sudden death, after the regular time. 0: none.
    float overtimeDuration = 10;

protected:
    void OnLoaded() override;

private:
    Ref<ArmyDataSet> _armies;
};

}  // namespace game
