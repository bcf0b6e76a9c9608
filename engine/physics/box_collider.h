#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box, along the axes of its transform.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    Vec3 size{1};
};

}  // namespace engine
