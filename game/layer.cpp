/*
 * Fills one type registry with the game layer's types by calling the register function of each
 * folder in turn. The registry is passed on by reference, so the folders all add to the same one.
 * A new folder needs both its include and its call here, or this function leaves its types out.
 */
#include "game/layer.h"

#include "game/ai/register_types.h"
#include "game/army/register_types.h"
#include "game/buildings/register_types.h"
#include "game/cameras/register_types.h"
#include "game/common/register_types.h"
#include "game/economy/register_types.h"
#include "game/hero/register_types.h"
#include "game/level/register_types.h"
#include "game/match/register_types.h"
#include "game/profile/register_types.h"
#include "game/resources/register_types.h"
#include "game/samples/register_types.h"
#include "game/ui/register_types.h"
#include "game/units/register_types.h"

namespace game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterSamplesTypes(types);
    RegisterAiTypes(types);
    RegisterHeroTypes(types);
    RegisterCommonTypes(types);
    RegisterMatchTypes(types);
    RegisterLevelTypes(types);
    RegisterCameraTypes(types);
    RegisterEconomyTypes(types);
    RegisterResourceTypes(types);
    RegisterUnitsTypes(types);
    RegisterArmyTypes(types);
    RegisterBuildingsTypes(types);
    RegisterProfileTypes(types);
    RegisterUiTypes(types);
}

}  // namespace game
