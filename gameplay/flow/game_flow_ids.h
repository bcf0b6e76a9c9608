#pragma once

#include "gameplay/layer.h"

namespace gameplay {

/// The ids of the states in content/data/flow.json.
struct GameStates {
    static constexpr int Home = 1;
    static constexpr int InGame = 2;
    static constexpr int GameOver = 3;
};

/// The hashes of the parameters' names.
struct GameFlowParameters {
    static constexpr int OnContinue = -1758594675;
    static constexpr int OnCancel = -1368499849;
    static constexpr int HasWon = -1366459601;
    /// 0 until a match is decided, then its result plus 1.
    static constexpr int EndState = -389848074;
    static constexpr int OnRetry = 886193470;
};

}  // namespace gameplay
