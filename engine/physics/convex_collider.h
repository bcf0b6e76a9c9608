#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The convex hull of some points, such as the vertices of a mesh.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

    /// In the transform's space. Repeated points are dropped.
    void SetPoints(std::span<const Vec3> value);
    ColliderShape Shape(const Vec3& scale) const override;

private:
    std::vector<Vec3> points;
};

}  // namespace engine
