#include "game/ai/obstacle_avoider.h"

#include "engine/physics/physics.h"
#include "engine/system/time.h"
#include "game/common/layer_tag_constants.h"

namespace game {

namespace {

/// Slower than this along a wall, in units a second, a bot has run into something else.
constexpr float BLOCKED_SPEED = 0.5f;

}  // namespace

void ObstacleAvoider::AvoidObstacles(const Vec3& position, Vec3& direction) {
    if (Time::Now() - _lastWallCheck >= _checkInterval) {
        Probe(position, direction);
        _lastWallCheck = Time::Now();
        _lastWallCheckPosition = position;
    }
    if (_raycastedWall) direction = _nonCollisionDir;
}

void ObstacleAvoider::Probe(const Vec3& position, const Vec3& direction) {
    const std::optional<Vec3> ahead = WallTowards(position, direction);
    // The wanted way is asked too, or a bot would follow the level's wall past its goal and into a corner.
    if (!ahead) {
        _raycastedWall = false;
    } else if (_raycastedWall && WallTowards(position, _lastWallCheckDir)) {
        const bool blocked = Distance(position, _lastWallCheckPosition) < BLOCKED_SPEED * _checkInterval;
        if (blocked) _nonCollisionDir = -_nonCollisionDir;
    } else if (_raycastedWall) {
        // Round the corner it keeps the same hand on the wall, wherever the goal now lies.
        const Vec3 along = Normalized(Cross(*ahead, UP));
        _nonCollisionDir = along * Sign(Dot(along, _lastWallCheckDir + _nonCollisionDir));
        _lastWallCheckDir = direction;
    } else {
        _raycastedWall = true;
        _lastWallCheckDir = direction;
        _nonCollisionDir = Normalized(Cross(*ahead * Sign(SignedAngle(direction, *ahead, UP)), UP));
    }
}

std::optional<Vec3> ObstacleAvoider::WallTowards(const Vec3& position, const Vec3& direction) const {
    const Ray ray{position + UP * _checkRadius, direction};
    RaycastHit hit;
    if (Physics::SphereCast(ray, _checkRadius, _maxRaycast, {&hit, 1}, LayerTagConstants::DefaultMask) == 0) return {};
    return hit.normal;
}

}  // namespace game
