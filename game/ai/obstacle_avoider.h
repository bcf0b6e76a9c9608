#pragma once

#include <optional>
#include "engine/math/vector.h"
#include "game/layer.h"

namespace game {

/// Steers a bot around what is solid: it feels ahead now and then, and follows a wall until the way is free.
class ObstacleAvoider {
public:
    ObstacleAvoider(float obstacleMaxRaycast, float obstacleCheckRadius, float obstacleCheckInterval)
        : _maxRaycast(obstacleMaxRaycast), _checkRadius(obstacleCheckRadius), _checkInterval(obstacleCheckInterval) {}

    /// Turns `direction` along the wall while there is one in the way.
    void AvoidObstacles(const Vec3& position, Vec3& direction);

private:
    void Probe(const Vec3& position, const Vec3& direction);
    /// The normal of the nearest surface that way.
    std::optional<Vec3> WallTowards(const Vec3& position, const Vec3& direction) const;

    float _maxRaycast;
    float _checkRadius;
    float _checkInterval;

    bool _raycastedWall = false;
    /// The way it was going when it met the wall, and the way along the wall.
    Vec3 _lastWallCheckDir;
    Vec3 _nonCollisionDir;
    double _lastWallCheck = -INFINITE;
    Vec3 _lastWallCheckPosition;
};

}  // namespace game
