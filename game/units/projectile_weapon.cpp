/*
 * Checks the projectile settings and turns a strike into a launch. Attack stores the strike in the
 * weapon, takes a projectile from the pool and hands it the weapon; Init then reads the strike
 * back through the getters. Damage is dealt later, by the projectile when it lands.
 */
#include "game/units/projectile_weapon.h"

#include "game/units/projectile.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void ProjectileWeaponData::Describe(Type<ProjectileWeaponData>& type) {
    type.Name("Weapon.Data.ProjectileWeaponData")
        .Field("projectileTemplate", &ProjectileWeaponData::projectileTemplate)
        .Field("projectileSpeed", &ProjectileWeaponData::projectileSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("projectileRotationSpeed", &ProjectileWeaponData::projectileRotationSpeed)
        .Field("projectileCurveHeight", &ProjectileWeaponData::projectileCurveHeight)
        .Field("maxDistance", &ProjectileWeaponData::maxDistance, AtLeast{0, "a reach cannot be negative"})
        .Field("maxHeight", &ProjectileWeaponData::maxHeight, AtLeast{0, "a size cannot be negative"})
        .Field("hitDistance", &ProjectileWeaponData::hitDistance, AtLeast{0, "a reach cannot be negative"})
        .Field("multipleTargets", &ProjectileWeaponData::multipleTargets);
}

void ProjectileWeaponData::OnLoaded() {
    // The field's own bound lets 0 through, but a step of length 0 would leave the projectile
    // hanging where it was launched.
    if (projectileSpeed <= 0) throw ArgumentError("projectileSpeed must be above 0, or nothing ever lands");
}

void ProjectileWeapon::Describe(Type<ProjectileWeapon>& type) {
    type.Name("Weapon.Behaviour.ProjectileWeapon")
        .Base<BaseWeapon>()
        .Field("_projectileWeaponData", &ProjectileWeapon::_projectileWeaponData)
        .Field("_spawnPosition", &ProjectileWeapon::_spawnPosition);
}

void ProjectileWeapon::Attack(const Ref<Health>& target, int damage, float, const Ref<EntityBehavior>& from,
                              const Ref<ArmyData>& fromArmyData) {
    // Stored before Init, which reads these fields and copies them, so a later strike does not
    // change a projectile already in flight.
    _target = target;
    _damage = damage;
    _from = from;
    _fromArmyDataData = fromArmyData;
    if (const auto projectile = ObjectsPool::Instance()->GetAvailable(_projectileWeaponData->projectileTemplate)) {
        projectile->Init(_spawnPosition->Position(), *this);
    }
}

}  // namespace game
