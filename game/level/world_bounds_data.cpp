/*
 * Binds the playfield box, which WorldBoundsController overwrites when it is created.
 */
#include "game/level/world_bounds_data.h"

namespace game {

void WorldBoundsData::Describe(Type<WorldBoundsData>& type) {
    type.Name("Level.Data.WorldBoundsData").Field("bounds", &WorldBoundsData::bounds);
}

}  // namespace game
