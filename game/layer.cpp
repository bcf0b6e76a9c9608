#include "game/layer.h"

#include "game/ai/register_types.h"
#include "game/army/register_types.h"
#include "game/buildings/register_types.h"
#include "game/common/register_types.h"
#include "game/hero/register_types.h"
#include "game/samples/register_types.h"
#include "game/units/register_types.h"

namespace game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterSamplesTypes(types);
    RegisterAiTypes(types);
    RegisterHeroTypes(types);
    RegisterCommonTypes(types);
    RegisterUnitsTypes(types);
    RegisterArmyTypes(types);
    RegisterBuildingsTypes(types);
}

}  // namespace game
