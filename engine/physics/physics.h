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

/// How a sphere that slides over the ground takes the upright faces that it meets.
struct SlideRule {
    /// Degrees from head-on. A way this close to square into a face ends there, unless the sphere stands past the
    /// face's end by more than `cornerShare` of its radius, and then it goes round that end.
    float headOn = 0;
    /// Degrees from head-on. A way closer than this to square into a face turns along it whole; one further off keeps
    /// only its part along the face.
    float turnWhole = 0;
    float cornerShare = 0.25f;
    /// Kept between the sphere and what it meets: narrow enough to count as touching, wide enough for physics to push
    /// nothing.
    float gap = 0.008f;
};

/// Where a sliding sphere got to.
struct Slide {
    Vec3 position;
    /// The way that it went at the end, of unit length; zero when it stopped, or had no way to go.
    Vec3 heading;
    /// The share of its speed that it kept: 1 unless it met a face at a slant beyond `SlideRule::turnWhole`, and 0
    /// when it stopped.
    float kept = 1;
    /// Out of the face that stopped it head-on; zero when none did.
    Vec3 stoppedBy;
    /// Whether it met anything on its way.
    bool met = false;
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

    /// Moves a sphere at `centre` along `way` over the ground, sliding along what it meets by `rule`, and never into
    /// it. Heights stay as they are: what it meets is taken as upright. A sphere that stands in a collider gets out of
    /// it freely.
    static Slide SphereSlide(const Vec3& centre, float radius, const Vec3& way, const SlideRule& rule,
                             LayerMask layers = LayerMask::All());
};

}  // namespace engine
