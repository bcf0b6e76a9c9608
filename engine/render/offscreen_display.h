#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/graphics.h"
#include "engine/render/pixmap.h"
#include "engine/system/error.h"

namespace engine {

/// There is no display, or it has no OpenGL ES 3.
class DisplayError : public Error {
public:
    using Error::Error;
};

/// Draws the running engine's picture at the size of `Screen`, with no window and no display server. It draws only
/// when asked, between frames. Make it after the engine, and let it go first.
class OffscreenDisplay {
public:
    /// Throws `DisplayError`.
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Draws the world as it stands, and returns when the picture is finished.
    FrameStatistics Draw();
    /// Draws, and gives the picture.
    Pixmap Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
