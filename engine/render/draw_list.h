#pragma once

#include <array>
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

}  // namespace engine
