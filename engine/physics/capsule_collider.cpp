/*
 * Registers a capsule's fields and scales them into a radius and a half spine.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Name("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius, AtLeast{0, "a size cannot be negative"})
        .Field("height", &CapsuleCollider::height, AtLeast{0, "a size cannot be negative"});
}

ColliderShape CapsuleCollider::Shape(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    const float width = radius * std::max(stretch.x, stretch.z);
    // The height includes both caps, so radius 0.5 and height 2 leave a half spine of 0.5. A
    // height below the width gives 0, a sphere.
    return {center * scale, ColliderShape::Capsule{width, std::max(height * stretch.y * 0.5f - width, 0.0f)}};
}

}  // namespace engine
