#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Beyond this a cast loses its precision.
constexpr float LONGEST_CAST = 10000;

/// A sphere's way through the world.
class Sweep {
public:
    Sweep(const Ray& ray, float radius, float maxDistance)
        : _sphere(std::max(radius, 0.0f)),
          _length(std::min(maxDistance, LONGEST_CAST)),
          _from(ToBullet(ray.origin)),
          _to(ToBullet(ray.origin + Normalized(ray.direction) * _length)) {}

    /// In no fixed order.
    template <class Visit>
    void ForEachHit(LayerMask layers, Visit visit) const {
        if (!(_length > 0 && _from.distance2(_to) > 0)) return;

        const btVector3 reach = btVector3(1, 1, 1) * _sphere.getRadius();
        btVector3 min = _from, max = _from;
        min.setMin(_to);
        max.setMax(_to);
        PhysicsWorld::Get().Synced().ForEachIn(min - reach, max + reach, [&](const PhysicsActor& actor) {
            if (actor.IsTrigger()) return;
            for (const PhysicsActor::Part& part : actor.Parts()) {
                if (!layers.Contains(part.collider->Layer())) continue;
                if (const std::optional<RaycastHit> hit = Against(actor.GetObject(), part)) visit(*hit);
            }
        });
    }

private:
    std::optional<RaycastHit> Against(btCollisionObject& object, const PhysicsActor::Part& part) const {
        const btQuaternion upright = btQuaternion::getIdentity();
        btCollisionWorld::ClosestConvexResultCallback result(_from, _to);
        btCollisionWorld::objectQuerySingle(&_sphere, btTransform(upright, _from), btTransform(upright, _to), &object,
                                            part.shape.get(), object.getWorldTransform() * part.frame, result, 0);
        if (!result.hasHit()) return {};
        return RaycastHit{part.collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                          result.m_closestHitFraction * _length};
    }

    btSphereShape _sphere;
    float _length;
    btVector3 _from;
    btVector3 _to;
};

/// Ties go to the older collider, so that the order of finding does not show.
bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    Sweep(ray, 0, maxDistance).ForEachHit(layers, [&](const RaycastHit& hit) {
        if (hit.distance > 0 && (!nearest || IsNearer(hit, *nearest))) nearest = hit;
    });
    return nearest;
}

int Physics::SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits, LayerMask layers) {
    auto end = hits.begin();
    Sweep(ray, radius, maxDistance).ForEachHit(layers, [&](const RaycastHit& hit) {
        const auto place = std::upper_bound(hits.begin(), end, hit, IsNearer);
        if (place == hits.end()) return;
        if (end != hits.end()) ++end;
        std::shift_right(place, end, 1);
        *place = hit;
    });
    return static_cast<int>(end - hits.begin());
}

}  // namespace engine
