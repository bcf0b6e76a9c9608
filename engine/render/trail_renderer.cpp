/*
 * Leaves points behind a moving object and draws a ribbon through them. LateUpdate drops points
 * that are too old and adds one when the object has moved far enough. Submit walks from the oldest
 * point to a head that is not stored, and joins each pair of neighbours with a quad.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/system/time.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Name("TrailRenderer")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::time, AtLeast{0, "a time cannot be negative"})
        .Field("width", &TrailRenderer::width)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, AtLeast{0, "a reach cannot be negative"})
        .Field("additive", &TrailRenderer::additive)
        .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Now();
    while (!_points.empty() && now - _points.front().birth >= time) _points.pop_front();
    const Vec3 position = GetTransform().Position();
    if (emitting && (_points.empty() || Distance(position, _points.back().position) >= minVertexDistance)) {
        _points.push_back({position, now});
    }
}

void TrailRenderer::Submit(RenderQueue& queue) {
    if (_points.empty()) return;
    const double now = Time::Now();
    // While emitting, the ribbon reaches the object itself, although the newest stored point may
    // lag behind. Otherwise it ends at that point.
    const Point head = emitting ? Point{GetTransform().Position(), now} : _points.back();
    // Every index past the stored points gives the head, so the loop may ask for one beyond it.
    const auto pointAt = [&](std::size_t i) -> const Point& { return i < _points.size() ? _points[i] : head; };
    const Color tone = GetColor();

    std::array<DrawList::Vertex, 4> quad;
    for (std::size_t i = 0; i <= _points.size(); ++i) {
        const Point& point = pointAt(i);
        // 0 when new and 1 when about to expire. With a time of 0.25, a point 0.125 seconds old
        // gets 0.5, halfway between the two widths and colours.
        const float age = Clamp01(static_cast<float>(now - point.birth) / time);
        const Vec3 along = pointAt(i + 1).position - pointAt(i > 0 ? i - 1 : 0).position;
        // Square to both the ribbon and the line of sight, which turns the flat side to the
        // camera. Half the width goes to each side.
        const Vec3 side =
            Normalized(Cross(along, point.position - queue.EyePosition())) * Lerp(width.x, width.y, age) * 0.5f;
        const Color color = Lerp(startColor, endColor, age) * tone;
        // The last two corners of the previous quad become the first two of this one, swapped so
        // that the outline runs round without crossing. The first pass has no previous point, so
        // it only fills the corners.
        quad = {quad[3], quad[2], {point.position + side, {}, color}, {point.position - side, {}, color}};
        if (i > 0) queue.Sprites().AddPolygon(quad, {.additive = additive});
    }
}

}  // namespace engine
