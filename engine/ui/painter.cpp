/*
 * Turns a graphic's rectangles and convex polygons into shapes on the draw list. Each corner goes
 * through the graphic's matrix, and the tint multiplies the brush colour. The same matrix,
 * together with the resolution, decides how large text is rasterised, whether units meet pixels
 * exactly and which part of the graphic's space the screen covers.
 */
#include "engine/ui/painter.h"

#include "engine/system/screen.h"

namespace engine {

void Painter::Fill(const Rect& rect, Brush brush) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    brush.color = brush.color * _tint;
    _list.AddQuad({ToList(min), ToList({min.x, max.y}), ToList(max), ToList({max.x, min.y})}, brush);
}

void Painter::FillPart(const Rect& rect, std::span<const Vec2> corners, const Brush& brush) {
    std::array<DrawList::Vertex, 4> vertices;
    const std::size_t count = std::min(corners.size(), vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i] = {ToList(rect.Min() + rect.Size() * corners[i]), brush.uv.Min() + brush.uv.Size() * corners[i],
                       brush.color * _tint};
    }
    _list.AddPolygon(std::span(vertices).first(count), brush);
}

bool Painter::IsPixelExact() const {
    const float scale = _resolution.pixelsPerUnit;
    const Vec4 basis(_toList[0].x, _toList[0].y, _toList[1].x, _toList[1].y);
    return _resolution.onScreen && Distance(basis, Vec4(scale, 0, 0, scale)) < scale * 1e-4f;
}

float Painter::RasterScale() const {
    if (IsPixelExact()) return _resolution.pixelsPerUnit;
    constexpr float STEPS_PER_DOUBLING = 3;
    const float stretch = std::max(Length(Vec3(_toList[0])), Length(Vec3(_toList[1])));
    // The lower bound keeps the logarithm finite for a graphic scaled to zero.
    const float pixels = std::max(_resolution.onScreen ? stretch : stretch * _resolution.pixelsPerUnit, 1e-6f);
    // Rounds up to the next third of a doubling: 1.1 pixels to a unit gives 2^(1/3), about 1.26.
    return std::exp2(std::ceil(std::log2(pixels) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
}

Vec2 Painter::Snap(const Vec2& point) const {
    const Vec2 pixel = ToList(point);
    // The offset is in pixels, so it is divided back into units: at scale 2, a point on pixel 10.6
    // moves by 0.2.
    return point + (glm::round(pixel) - pixel) / _resolution.pixelsPerUnit;
}

std::optional<Rect> Painter::OnScreen() const {
    const Vec2 across(_toList[0]), up(_toList[1]);
    if (!_resolution.onScreen || across.y != 0 || up.x != 0 || across.x == 0 || up.y == 0) return std::nullopt;
    // Each axis on its own: from a pixel back to the graphic's space.
    const Vec2 scale(across.x, up.y), offset(_toList[3]);
    const Vec2 a = (Vec2(0) - offset) / scale, b = (Vec2(Screen::Size()) - offset) / scale;
    // A negative scale swaps the two ends, hence the minimum and maximum.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace engine
