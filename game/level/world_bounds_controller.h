#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/level/world_bounds_data.h"

namespace game {

/// Measures the playfield from the walls around it.
class WorldBoundsController : public Component {
public:
    static void Describe(Type<WorldBoundsController>& type);

    /// Centres the box on this object.
    void InitBounds(Bounds& bounds) const;

protected:
    void OnCreated() override;

private:
    Ref<WorldBoundsData> _worldBoundsData;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace game
