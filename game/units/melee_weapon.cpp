/*
 * Passes the damage straight to the target with an empty hit direction; the range and the army
 * play no part.
 */
#include "game/units/melee_weapon.h"

namespace game {

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) { type.Name("Weapon.Behaviour.MeleeWeapon").Base<BaseWeapon>(); }

void MeleeWeapon::Attack(const Ref<Health>& target, int damage, float, const Ref<EntityBehavior>& from,
                         const Ref<ArmyData>&) {
    target->DecrementHp(damage, from, {});
}

}  // namespace game
