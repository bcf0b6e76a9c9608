#pragma once

#include <optional>
#include <vector>

#include "engine/fwd.h"
#include "engine/math/rect.h"
#include "engine/render/pixmap.h"

namespace engine {

/// One anti-aliased shape of a painted sprite, in pixels from the bottom left. docs/art.md explains the fields.
struct VectorShape {
    static void Describe(Type<VectorShape>& type);

    // Exactly one of these is given.
    std::optional<Rect> box;
    std::optional<Vec3> circle;
    std::optional<Vec4> ellipse;
    std::vector<float> star;
    std::vector<float> arc;
    std::vector<Vec2> polygon;
    std::vector<Vec2> line;

    float radius = 0;
    float width = 4;
    float turn = 0;
    /// One colour, or the stops of a gradient from the top down.
    Color fill;
    std::vector<Color> gradient;
    bool radial = false;
    float blur = 0;
    float outline = 0;
    Color outlineColor = Color::FromBytes(0x1B, 0x23, 0x40);
    std::optional<Color> shadow;
    Vec2 shadowOffset{0, -4};
    float shadowBlur = 0;
    /// Paints only where something is already painted.
    bool inside = false;
    bool erase = false;

    /// Throws `FormatError` unless it is exactly one well-formed shape.
    void Validate() const;
};

/// Paints the shapes over the picture, in order.
void Paint(Pixmap& canvas, std::span<const VectorShape> shapes);

}  // namespace engine
