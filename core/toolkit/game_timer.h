#pragma once

#include "core/layer.h"

namespace core {

/// How long the player has had the game in front of them. Main thread only.
class GameTimer {
public:
    /// Real seconds since start-up, less those spent without focus since the first call.
    static float GetTime();
    static void Init();

private:
    static void OnAppFocus(bool hasFocus);
};

}  // namespace core
