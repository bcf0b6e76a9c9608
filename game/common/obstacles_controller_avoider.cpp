/*
 * Finds the nearest obstacle that is too close and replaces the wanted direction with one that
 * runs past its side. The last obstacle and angle are kept between calls, so each soldier needs an
 * instance of its own.
 */
#include "game/common/obstacles_controller_avoider.h"

#include "game/common/obstacles_quad_tree_system.h"

namespace game {

Ref<ObstacleController> ObstaclesControllerAvoider::AvoidObstacles(const Vec3& currentPos, Vec3& targetDirection) {
    // A square on the x-z plane with the soldier in the middle: at x 20 and z 30 it starts at (15,
    // 25).
    const Rect around{currentPos.x - BOUNDS_SIZE / 2, currentPos.z - BOUNDS_SIZE / 2, BOUNDS_SIZE, BOUNDS_SIZE};
    Ref<ObstacleController> nearest;
    float least = INFINITE;
    _obstaclesRuntimeSet->GetQuadTreeSystem()->ForEachInArea(around, [&](const Ref<ObstacleController>& obstacle) {
        if (!obstacle) return;
        const float distance = Distance(obstacle->Position(), currentPos);
        // An obstacle of radius 4 counts from 5 units to its centre.
        if (distance < least && distance <= CLEARANCE + obstacle->Radius()) {
            nearest = obstacle;
            least = distance;
        }
    });
    if (!nearest) return {};

    const Vec3 toObstacle = nearest->Position() - currentPos;
    float angle = SignedAngle(targetDirection, toObstacle, UP);
    // If the angle to the same obstacle changes sign, say from 10 to -5, the old 10 is kept;
    // otherwise the soldier could waver between the two sides.
    if (nearest == _prevObstacle && angle * _prevAngle < 0) angle = _prevAngle;
    // The cross product with `UP` is level and at right angles to the line to the obstacle; the
    // sign of the angle picks which of the two ways.
    targetDirection = angle == 0 ? Vec3() : Normalized(Cross(toObstacle * Sign(angle), UP));
    _prevAngle = angle;
    _prevObstacle = nearest;
    return nearest;
}

}  // namespace game
