#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// How finely a canvas meets the screen.
struct Resolution {
    /// Screen pixels to a unit of the canvas.
    float pixelsPerUnit = 1;
    /// The draw list is in screen pixels. Otherwise it is in units of the canvas.
    bool onScreen = true;
};

/// Adds one graphic's shapes to a draw list. Positions are in the graphic's own space.
class Painter {
public:
    Painter(DrawList& list, const Mat4& toList, const Color& tint, const Resolution& resolution)
        : _list(list), _toList(toList), _tint(tint), _resolution(resolution) {}

    void Fill(const Rect& rect, Brush brush);
    /// Fills a convex part of `rect`, whose corners are given as fractions of it. At most four.
    void FillPart(const Rect& rect, std::span<const Vec2> corners, const Brush& brush);

    /// The pixels to a unit that text should be rasterised for. It is exact for a graphic at rest on the screen, and
    /// goes in coarse steps otherwise, so that a bump or a moving camera reuses a few sizes.
    float RasterScale() const;
    /// One texel of such text can fall on exactly one pixel.
    bool IsPixelExact() const;
    /// The nearest point that lies on the corner of a pixel. Only when `IsPixelExact`.
    Vec2 Snap(const Vec2& point) const;
    /// The part of the graphic's own space that falls on the screen, so that what lies beyond it need not be added;
    /// none where that is not known, as in the world, or when the graphic is turned.
    std::optional<Rect> OnScreen() const;

private:
    Vec3 ToList(const Vec2& point) const { return _toList[0] * point.x + _toList[1] * point.y + _toList[3]; }

    DrawList& _list;
    Mat4 _toList;
    Color _tint;
    Resolution _resolution;
};

}  // namespace engine
