#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon that faces the camera and fades behind its moving scene object.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Submit(RenderQueue& queue) override;

    /// Seconds that a point lasts.
    float time = 0.25f;
    /// At the head and at the tail.
    Vec2 width{0.2f, 0};
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.2f;
    bool additive = false;
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        double birth = 0;
    };

    void LateUpdate() override;

    /// Oldest first.
    std::deque<Point> _points;
};

}  // namespace engine
