/*
 * Describes a ball's fields and turns them into a shape under a given scale.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace engine {

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Name("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius, AtLeast{0, "a size cannot be negative"});
}

ColliderShape SphereCollider::Shape(const Vec3& scale) const {
    // A mirrored axis counts by its size: under scale (1, -3, 2) a radius of 0.5 becomes 1.5,
    // while a center of (0, 1, 0) moves to (0, -3, 0).
    const Vec3 stretch = glm::abs(scale);
    return {center * scale, ColliderShape::Capsule{radius * std::max({stretch.x, stretch.y, stretch.z})}};
}

}  // namespace engine
