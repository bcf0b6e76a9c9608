#pragma once

#include "game/common/obstacle_controller.h"
#include "gameplay/spatial/quad_tree_system.h"

namespace game {

/// Finds the obstacles near a point. One must be in the scene before any soldier moves.
class ObstaclesQuadTreeSystem : public QuadTreeSystem<Ref<ObstacleController>> {
public:
    static void Describe(Type<ObstaclesQuadTreeSystem>& type);

protected:
    void OnCreated() override;
    std::span<const Ref<ObstacleController>> Items() const override { return _obstaclesRuntimeSet->List(); }

private:
    Ref<ObstaclesRuntimeSet> _obstaclesRuntimeSet;
};

}  // namespace game
