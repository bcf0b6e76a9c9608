/*
 * Keeps each obstacle in the shared runtime set from its creation to its destruction, and stores
 * its position once at the start. The avoider measures its distances from that stored position,
 * not from the transform.
 */
#include "game/common/obstacle_controller.h"

#include "engine/scene/transform.h"

namespace game {

void ObstacleController::Describe(Type<ObstacleController>& type) {
    type.Name("Obstacle.Behaviour.ObstacleController")
        .Field("_radius", &ObstacleController::_radius, AtLeast{0, "a size cannot be negative"})
        .Inject("_obstaclesRuntimeSet", &ObstacleController::_obstaclesRuntimeSet);
}

void ObstacleController::OnCreated() { _obstaclesRuntimeSet->Add(this); }

// Taken once: a transform moved after this would leave the obstacle at its old place for the
// search.
void ObstacleController::OnStarted() { _position = GetTransform().Position(); }

void ObstacleController::OnDestroyed() { _obstaclesRuntimeSet->Remove(this); }

void ObstaclesRuntimeSet::Describe(Type<ObstaclesRuntimeSet>& type) { type.Name("Obstacle.Data.ObstaclesRuntimeSet"); }

}  // namespace game
