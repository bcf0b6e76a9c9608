#include "game/layer.h"

#include "game/army/register_types.h"
#include "game/buildings/register_types.h"
#include "game/units/register_types.h"

namespace game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterUnitsTypes(types);
    RegisterArmyTypes(types);
    RegisterBuildingsTypes(types);
}

}  // namespace game
