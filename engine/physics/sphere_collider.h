#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A ball. Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    float radius = 0.5f;
};

}  // namespace engine
