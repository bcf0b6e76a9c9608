/*
 * Strikes an area around the attacker: the army set fills _entities with the opponents in reach,
 * and HitEach hurts the ones found.
 */
#include "game/units/circular_melee_weapon.h"

#include "game/army/army_runtime_set.h"
#include "game/hero/character_entity.h"

namespace game {

void CircularMeleeWeapon::Describe(Type<CircularMeleeWeapon>& type) {
    type.Name("Weapon.Behaviour.CircularMeleeWeapon")
        .Base<BaseWeapon>()
        .Inject("_armyRuntimeSet", &CircularMeleeWeapon::_armyRuntimeSet);
}

void CircularMeleeWeapon::Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                                 const Ref<ArmyData>& fromArmyData) {
    const Vec3 centre = from->GetTransform().Position();
    const int count = _armyRuntimeSet->GetOpponentsInsideRadius(fromArmyData, sqrRange, centre, _entities);
    // Entries past count are not part of this query. When HitEach reports that the target was not
    // among them, it is struck by itself.
    if (!HitEach(std::span(_entities).first(static_cast<std::size_t>(count)), target, damage, from, {}))
        target->DecrementHp(damage, from, {});
}

}  // namespace game
