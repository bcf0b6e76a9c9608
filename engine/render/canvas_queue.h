#pragma once

#include <deque>
#include <optional>

#include "engine/render/draw_list.h"

namespace engine {

/// The canvases of one frame. A lower order is painted first; equal ones in the order they were begun.
class CanvasQueue {
public:
    struct Canvas {
        DrawList list;
        int order = 0;
        /// Unset on the screen.
        std::optional<Mat4> toWorld;
        int layer = 0;
    };

    /// An empty list in screen pixels from the bottom left, painted over everything.
    DrawList& OnScreen(int order);
    /// An empty list for the cameras that see `layer`. It is painted over their finished picture, so that its text
    /// stays crisp and no model hides it. Of equal orders, the farther is painted first.
    DrawList& InWorld(const Mat4& toWorld, int layer, int order);

    void Clear() { _used = 0; }
    std::size_t Count() const { return _used; }
    const Canvas& operator[](std::size_t index) const { return _canvases[index]; }

private:
    /// Kept from frame to frame for their memory.
    std::deque<Canvas> _canvases;
    std::size_t _used = 0;
};

}  // namespace engine
