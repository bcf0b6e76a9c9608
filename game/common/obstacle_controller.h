#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "gameplay/sets/runtime_set.h"
#include "gameplay/spatial/quad_tree.h"

namespace game {

class ObstaclesQuadTreeSystem;
class ObstaclesRuntimeSet;

/// A circle on the ground that soldiers walk around. It never moves.
class ObstacleController : public Component, public IQuadTreeItem {
public:
    static void Describe(Type<ObstacleController>& type);

    float Radius() const { return _radius; }
    /// The origin until its first frame.
    const Vec3& Position() const { return _position; }
    Vec2 Position2D() const override { return {_position.x, _position.z}; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    float _radius = 4;
    Ref<ObstaclesRuntimeSet> _obstaclesRuntimeSet;

    Vec3 _position;
};

/// The obstacles of the level.
class ObstaclesRuntimeSet : public GenericRuntimeSet<Ref<ObstacleController>> {
public:
    static void Describe(Type<ObstaclesRuntimeSet>& type);

    const Ref<ObstaclesQuadTreeSystem>& GetQuadTreeSystem() const { return _quadTreeSystem; }
    void SetQuadTreeSystem(const Ref<ObstaclesQuadTreeSystem>& system) { _quadTreeSystem = system; }

private:
    Ref<ObstaclesQuadTreeSystem> _quadTreeSystem;
};

}  // namespace game
