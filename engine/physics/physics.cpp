#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>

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

/// A corner may take another turn after the first, and a second solid a third.
constexpr int MAX_TURNS = 4;
/// How many widths, up to the reach, a sphere tries when it looks for the way round the end of a face.
constexpr int CORNER_TRIES = 4;

/// Where a sphere runs into a face.
struct Meeting {
    /// How far it gets before it.
    float free = 0;
    Vec3 outwards;
    /// 1 when it is met square on, 0 when it is only grazed.
    float steepness = 0;
};

/// The first face that a sphere at `centre` runs into within `length` along `heading`, keeping `gap` to it. It only
/// grazes a face that it moves along or away from, as at a corner that it passes.
std::optional<Meeting> Meet(const Vec3& centre, float radius, const Vec3& heading, float length, float gap,
                            LayerMask layers) {
    std::array<RaycastHit, 8> hits;
    const int count = Physics::SphereCast({centre, heading}, radius, length + gap, hits, layers);
    for (const RaycastHit& hit : std::span(hits.data(), static_cast<std::size_t>(count))) {
        const Vec3 outwards = Normalized(Flat(hit.normal));
        const float steepness = -Dot(heading, outwards);
        if (steepness <= 0) continue;
        const float free = std::max(hit.distance - gap / steepness, 0.0f);
        if (free >= length) return {};
        return Meeting{free, outwards, std::min(steepness, 1.0f)};
    }
    return {};
}

/// The way along a face met square on that takes a sphere round the nearer end of it, when that end lies within reach;
/// zero when none does. A sphere past the end by `cornerShare` of its radius clears the face by moving sideways that
/// much less than its width.
Vec3 WayRound(const Vec3& centre, float radius, const Vec3& heading, const Vec3& outwards, const SlideRule& rule,
              LayerMask layers) {
    const Vec3 across = Cross(outwards, UP);
    const float lean = Sign(Dot(heading, across));
    const std::array<Vec3, 2> sides{across * lean, across * -lean};
    std::array<bool, 2> open{true, true};
    const float reach = (2 - rule.cornerShare) * radius + rule.gap;
    for (int tries = 1; tries <= CORNER_TRIES; ++tries) {
        const float shift = reach * static_cast<float>(tries) / CORNER_TRIES;
        for (std::size_t side = 0; side < sides.size(); ++side) {
            if (!open[side]) continue;
            if (Meet(centre, radius, sides[side], shift, rule.gap, layers)) {
                open[side] = false;
            } else if (!Meet(centre + sides[side] * shift, radius, heading, radius, rule.gap, layers)) {
                return sides[side];
            }
        }
    }
    return {};
}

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

Slide Physics::SphereSlide(const Vec3& centre, float radius, const Vec3& way, const SlideRule& rule, LayerMask layers) {
    Slide slide{centre, Normalized(Flat(way))};
    Vec3 rest = Flat(way);
    for (int turn = 0; turn < MAX_TURNS; ++turn) {
        const float length = Length(rest);
        if (length < MIN_LENGTH) break;
        const Vec3 heading = rest / length;
        slide.heading = heading;
        const std::optional<Meeting> meeting = Meet(slide.position, radius, heading, length, rule.gap, layers);
        if (!meeting) {
            slide.position += rest;
            break;
        }
        slide.met = true;
        slide.position += heading * meeting->free;
        const float left = length - meeting->free;
        const float fromSquare = std::acos(meeting->steepness) * RAD_TO_DEG;
        if (fromSquare < rule.headOn) {
            const Vec3 round = WayRound(slide.position, radius, heading, meeting->outwards, rule, layers);
            if (round == Vec3()) {
                slide.heading = {};
                slide.kept = 0;
                slide.stoppedBy = meeting->outwards;
                break;
            }
            rest = round * left;
            continue;
        }
        const Vec3 along = ProjectOnPlane(heading, meeting->outwards);
        if (fromSquare < rule.turnWhole) {
            rest = Normalized(along) * left;
        } else {
            rest = along * left;
            slide.kept *= Length(along);
        }
    }
    return slide;
}

}  // namespace engine
