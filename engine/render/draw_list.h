#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

/// What a quad is painted with.
struct Brush {
    /// Unset: plain colour.
    Ref<Texture> texture;
    /// The part of the texture, as fractions from its bottom left. Nothing repeats.
    Rect uv{0, 0, 1, 1};
    Color color;
    /// From 0 to 1.
    float greyscale = 0;
    /// Adds its light to what lies behind it.
    bool additive = false;
};

/// Flat, textured shapes in the order they are painted. The device keeps all their textures in one atlas, so a
/// change of texture, colour or clip costs no draw call.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    /// A convex polygon of `count` vertices.
    struct Shape {
        Ref<Texture> texture;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        float greyscale = 0;
        bool additive = false;
    };

    /// What is added from now on is cut to this rectangle, in the x and y of the list's own space.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    void AddRect(const Rect& rect, const Brush& brush);
    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, const Brush& brush);
    /// A convex polygon whose vertices bring their own colours and texture positions, in place of the brush's.
    void AddPolygon(std::span<const Vertex> vertices, const Brush& brush);

    void Clear();
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Shape>& Shapes() const { return _shapes; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Shape> _shapes;
    std::optional<Rect> _clip;
};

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
