#pragma once

#include <optional>
#include <span>

#include "engine/math/vector.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    /// Of the surface that was hit.
    Vec3 normal;
    /// How far the ray, or the sphere's centre, got.
    float distance = 0;
};

/// Casts against the solid colliders as they stand now. Triggers are never hit, and a cast without a direction hits
/// nothing.
class Physics {
public:
    /// The nearest hit. A collider in which the ray starts is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

    /// Fills `hits` with the nearest ones in order, and returns how many. A collider that the sphere already touches is
    /// hit at distance 0, unless the sphere moves out of it.
    static int SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits,
                          LayerMask layers = LayerMask::All());
};

}  // namespace engine
