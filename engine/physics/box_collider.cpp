/*
 * Registers a box's fields and scales them into a shape whose half extents stay positive when the
 * scale mirrors an axis.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Name("BoxCollider").Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape(const Vec3& scale) const {
    return {center * scale, ColliderShape::Box{glm::abs(size * scale) * 0.5f}};
}

}  // namespace engine
