#include "engine/physics/convex_collider.h"

#include <algorithm>
#include <tuple>

namespace engine {

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Name("ConvexCollider").Base<Collider>().Field("points", &ConvexCollider::points);
}

void ConvexCollider::SetPoints(std::span<const Vec3> value) {
    points.assign(value.begin(), value.end());
    std::ranges::sort(points, {}, [](const Vec3& point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    OnFieldChanged();
}

ColliderShape ConvexCollider::Shape(const Vec3& scale) const {
    // This becomes the centre of mass. Unlike the middle of the bounds, the mean always lies inside the hull.
    Vec3 middle;
    for (const Vec3& point : points) middle += point / static_cast<float>(points.size());
    ColliderShape::Hull hull{points};
    for (Vec3& point : hull.points) point = (point - middle) * scale;
    return {middle * scale, std::move(hull)};
}

}  // namespace engine
