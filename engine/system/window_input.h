#pragma once

#include <SDL.h>

#include <map>

#include "engine/math/vector.h"

namespace engine {

/// Reports a window's mouse, touches, keys and text to `InputDevice`. Only the window includes this.
class WindowInput {
public:
    /// `windowSize` is in the units of the mouse, which on a dense screen are larger than pixels.
    void Report(const SDL_Event& event, const Vec2& windowSize);

private:
    void ReportTouch(const SDL_TouchFingerEvent& touch);

    /// The device numbers touches as it likes; each gets the lowest finger that is free.
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
