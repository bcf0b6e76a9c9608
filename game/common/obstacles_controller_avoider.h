#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/layer.h"

namespace game {

class ObstacleController;
class ObstaclesRuntimeSet;

/// Bends one soldier's way around the nearest obstacle, and keeps to the side that it first chose.
class ObstaclesControllerAvoider {
public:
    /// The side of the square around the soldier in which an obstacle's centre must lie to be seen.
    static constexpr float BOUNDS_SIZE = 10;
    /// How far the soldier keeps from an obstacle's rim.
    static constexpr float CLEARANCE = 1;

    explicit ObstaclesControllerAvoider(const Ref<ObstaclesRuntimeSet>& obstacles = {})
        : _obstaclesRuntimeSet(obstacles) {}

    /// If it gives an obstacle, `targetDirection` has become the unit direction past it, or zero when heading dead on.
    Ref<ObstacleController> AvoidObstacles(const Vec3& currentPos, Vec3& targetDirection);

private:
    Ref<ObstaclesRuntimeSet> _obstaclesRuntimeSet;
    Ref<ObstacleController> _prevObstacle;
    float _prevAngle = 0;
};

}  // namespace game
