/*
 * Works out the playfield once, on creation, and writes it to the shared WorldBoundsData. It
 * starts from a point at this object's position and moves each side out to the inner face of the
 * wall there.
 */
#include "game/level/world_bounds_controller.h"

#include "engine/scene/transform.h"

namespace game {

void WorldBoundsController::Describe(Type<WorldBoundsController>& type) {
    type.Name("Level.Behaviour.WorldBoundsController")
        .Inject("_worldBoundsData", &WorldBoundsController::_worldBoundsData)
        .Field("_colliders", &WorldBoundsController::_colliders);
}

void WorldBoundsController::InitBounds(Bounds& bounds) const { bounds.center = GetTransform().Position(); }

void WorldBoundsController::OnCreated() {
    Bounds origin;
    InitBounds(origin);
    Vec3 min = Flat(origin.center);
    Vec3 max = min;
    // With this object at x = 0, a wall centred at x = -10 and 2 thick spans -11 to -9, so min.x
    // becomes -9. A wall centred at x = 0 leaves both x limits alone.
    for (const Ref<Collider>& collider : _colliders) {
        const Bounds wall = collider->WorldBounds();
        if (wall.center.x < min.x) min.x = wall.Max().x;
        if (wall.center.x > max.x) max.x = wall.Min().x;
        if (wall.center.z < min.z) min.z = wall.Max().z;
        if (wall.center.z > max.z) max.z = wall.Min().z;
    }
    _worldBoundsData->bounds = Bounds::FromMinMax(min, max);
}

}  // namespace game
