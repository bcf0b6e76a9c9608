#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule, upright along the transform's y.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    float radius = 0.5f;
    /// With both caps.
    float height = 2;
};

}  // namespace engine
