/*
 * Registers the weapon base type and holds the shared loop that damages a group of characters.
 */
#include "game/units/base_weapon.h"

#include "game/hero/character_entity.h"

namespace game {

void BaseWeapon::Describe(Type<BaseWeapon>& type) { type.Name("Weapon.Behaviour.BaseWeapon"); }

bool HitEach(std::span<const Ref<CharacterEntity>> victims, const Ref<Health>& target, int damage,
             const Ref<EntityBehavior>& from, const Vec3& hitDirection) {
    bool targetHit = false;
    for (const Ref<CharacterEntity>& victim : victims) {
        // Null victims, and those whose entity has no health, are passed over.
        const Ref<Health> health = victim ? victim->GetEntity()->GetEntityBehavior<Health>() : nullptr;
        if (!health) continue;
        health->DecrementHp(damage, from, hitDirection);
        // Accumulates, so later victims do not erase a hit on the target.
        targetHit |= health == target;
    }
    return targetHit;
}

}  // namespace game
