/*
 * Declares the single-target weapon, whose Attack keeps the parameters of BaseWeapon's although it
 * needs neither range nor army.
 */
#pragma once

#include "game/units/base_weapon.h"

namespace game {

/// Strikes the target alone.
class MeleeWeapon : public BaseWeapon {
public:
    static void Describe(Type<MeleeWeapon>& type);

    void Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                const Ref<ArmyData>& fromArmyData) override;
};

}  // namespace game
