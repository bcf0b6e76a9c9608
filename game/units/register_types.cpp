/*
 * Adds the unit types to the registry: shared data and settings, the soldier with its events and
 * behaviours, the weapons with their projectile, and the target marker with its data.
 * ProjectileWeapon and ProjectileWeaponData come in through projectile.h.
 */
#include "game/units/register_types.h"

#include "engine/types/type_registry.h"
#include "game/units/buy_data.h"
#include "game/units/circular_melee_weapon.h"
#include "game/units/crow_data.h"
#include "game/units/health_controller.h"
#include "game/units/melee_weapon.h"
#include "game/units/projectile.h"
#include "game/units/runtime_target_data.h"
#include "game/units/target_ui.h"
#include "game/units/unit_animator.h"
#include "game/units/unit_controller.h"

namespace game {

void RegisterUnitsTypes(TypeRegistry& types) {
    types.Add<UnitData, UnitDataSet, BuyData, CrowData>();
    types.Add<UnitController, UnitAddedEvent, UnitRemovedEvent, UnitAnimator, HealthController>();
    types.Add<MeleeWeapon, CircularMeleeWeapon, ProjectileWeapon, ProjectileWeaponData, Projectile>();
    types.Add<RuntimeTargetData, TargetUI>();
}

}  // namespace game
