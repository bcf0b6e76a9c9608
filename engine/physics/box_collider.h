#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box, along the axes of its transform.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// In the transform's space.
    Bounds LocalBounds() const { return {center, size}; }
    void SetLocalBounds(const Bounds& box);
    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    Vec3 size{1};
};

}  // namespace engine
