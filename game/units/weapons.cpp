/*
 * Turns one strike into loss of health, either for the target alone or for every opponent around
 * the striker. The circular weapon gathers its victims from the army set and passes them to
 * `HitEach`, whose answer tells it whether the target still has to be hit.
 */
#include "game/units/weapons.h"

#include "game/army/army_runtime_set.h"
#include "game/hero/character_entity.h"

namespace game {

void BaseWeapon::Describe(Type<BaseWeapon>& type) { type.Name("Weapon.Behaviour.BaseWeapon"); }

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) { type.Name("Weapon.Behaviour.MeleeWeapon").Base<BaseWeapon>(); }

void MeleeWeapon::Attack(const Ref<Health>& target, int damage, float, const Ref<EntityBehavior>& from,
                         const Ref<ArmyData>&) {
    target->DecrementHp(damage, from, {});
}

void CircularMeleeWeapon::Describe(Type<CircularMeleeWeapon>& type) {
    type.Name("Weapon.Behaviour.CircularMeleeWeapon")
        .Base<BaseWeapon>()
        .Inject("_armyRuntimeSet", &CircularMeleeWeapon::_armyRuntimeSet);
}

void CircularMeleeWeapon::Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                                 const Ref<ArmyData>& fromArmyData) {
    const Vec3 centre = from->GetTransform().Position();
    // The buffer is reused between strikes, so only its first `count` entries belong to this one.
    const int count = _armyRuntimeSet->GetOpponentsInsideRadius(fromArmyData, sqrRange, centre, _entities);
    // A target that was not among the victims is hit separately; one that was is not hit twice.
    if (!HitEach(std::span(_entities).first(static_cast<std::size_t>(count)), target, damage, from, {}))
        target->DecrementHp(damage, from, {});
}

bool HitEach(std::span<const Ref<CharacterEntity>> victims, const Ref<Health>& target, int damage,
             const Ref<EntityBehavior>& from, const Vec3& hitDirection) {
    bool targetHit = false;
    for (const Ref<CharacterEntity>& victim : victims) {
        const Ref<Health> health = victim ? victim->GetEntity()->GetEntityBehavior<Health>() : nullptr;
        // Victims that are unset or have no health are skipped.
        if (!health) continue;
        health->DecrementHp(damage, from, hitDirection);
        targetHit |= health == target;
    }
    return targetHit;
}

}  // namespace game
