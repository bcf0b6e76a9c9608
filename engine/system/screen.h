#pragma once

#include "engine/math/rect.h"

namespace engine {

/// The drawable area in pixels, from the bottom left. It has a size without a display too.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    static float Dpi();

    /// Also resets the safe area to the whole screen. A size below one pixel counts as one.
    static void Resize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
};

}  // namespace engine
