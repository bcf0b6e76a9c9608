/*
 * Puts itself into the shared obstacle set once the base class has been created, which is how
 * `ObstaclesControllerAvoider` reaches the quad tree. A system created later takes the place of an
 * earlier one.
 */
#include "game/common/obstacles_quad_tree_system.h"

namespace game {

void ObstaclesQuadTreeSystem::Describe(Type<ObstaclesQuadTreeSystem>& type) {
    type.Name("Obstacle.Behaviour.ObstaclesQuadTreeSystem")
        .Base<QuadTreeSystem>()
        .Inject("_obstaclesRuntimeSet", &ObstaclesQuadTreeSystem::_obstaclesRuntimeSet);
}

void ObstaclesQuadTreeSystem::OnCreated() {
    QuadTreeSystem::OnCreated();
    _obstaclesRuntimeSet->SetQuadTreeSystem(this);
}

}  // namespace game
