/*
 * Collects shapes as runs of vertices in one shared array. Rectangles become quads and quads
 * become polygons; AddPolygon cuts them to the clip rectangle and records a shape for what is
 * left. A shape finds its vertices by index, so vertices before the newest polygon must stay in
 * place.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// Keeps what lies on one side of a line across `axis`, of the polygon that ends the list.
void ClipLastPolygon(std::vector<Vertex>& vertices, std::size_t first, int axis, float limit, float side) {
    // Zero or more on the side that is kept.
    const auto depth = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
    const std::size_t end = vertices.size();
    if (std::all_of(vertices.begin() + first, vertices.end(), [&](const Vertex& v) { return depth(v) >= 0; })) return;

    for (std::size_t i = first; i < end; ++i) {
        // Copies, because push_back may move the array.
        const Vertex from = vertices[i];
        const Vertex to = vertices[i + 1 < end ? i + 1 : first];
        if (depth(from) >= 0) vertices.push_back(from);
        // A vertex on the line has depth 0: it is kept, and adds no crossing.
        if (depth(from) * depth(to) < 0) {
            // From x = 2 to x = 10 with a limit of 4 and side 1, the depths are -2 and 6, so t =
            // 0.25 and the new vertex lies at x = 4.
            const float t = depth(from) / (depth(from) - depth(to));
            vertices.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    vertices.erase(vertices.begin() + first, vertices.begin() + end);
}

}  // namespace

void DrawList::AddRect(const Rect& rect, const Brush& brush) {
    const Vec2 low = rect.Min();
    const Vec2 high = rect.Max();
    AddQuad({Vec3(low, 0), Vec3(low.x, high.y, 0), Vec3(high, 0), Vec3(high.x, low.y, 0)}, brush);
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const Brush& brush) {
    if (brush.color.a <= 0) return;
    const Vec2 low = brush.uv.Min();
    const Vec2 high = brush.uv.Max();
    const std::array<Vertex, 4> vertices{{{corners[0], low, brush.color},
                                          {corners[1], {low.x, high.y}, brush.color},
                                          {corners[2], high, brush.color},
                                          {corners[3], {high.x, low.y}, brush.color}}};
    AddPolygon(vertices, brush);
}

void DrawList::AddPolygon(std::span<const Vertex> vertices, const Brush& brush) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // The span must not point into _vertices itself, which the insertion may move.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (int axis = 0; _clip && axis < 2; ++axis) {
        ClipLastPolygon(_vertices, first, axis, _clip->Min()[axis], 1);
        ClipLastPolygon(_vertices, first, axis, _clip->Max()[axis], -1);
    }
    const auto count = static_cast<std::uint32_t>(_vertices.size() - first);
    // Too little is left to fill an area, so its vertices go as well.
    if (count < 3) {
        _vertices.resize(first);
        return;
    }
    _shapes.push_back({brush.texture, first, count, brush.greyscale, brush.additive});
}

void DrawList::Clear() {
    _vertices.clear();
    _shapes.clear();
    // CanvasQueue reuses its lists, and a clip left over would cut the next canvas.
    _clip.reset();
}

}  // namespace engine
