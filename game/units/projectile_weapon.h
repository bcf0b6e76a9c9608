#pragma once

#include "game/units/base_weapon.h"

namespace game {

class Projectile;

struct ProjectileWeaponData : DataAsset {
    static void Describe(Type<ProjectileWeaponData>& type);

    Ref<Projectile> projectileTemplate;
    /// Units a second, along the straight line to the target's feet.
    float projectileSpeed = 10;
    /// The share of a turn that its nose makes in a second.
    float projectileRotationSpeed = 1;
    /// The share of the arc's height, from launch at 0 to landing at 1.
    Curve projectileCurveHeight;
    /// The arc grows with the squared distance, and is `maxHeight` high from `maxDistance` on.
    float maxDistance = 20;
    float maxHeight = 10;
    /// The radius of the splash.
    float hitDistance = 1;
    /// Despite the name: when set, the splash hits only one opponent besides the target.
    bool multipleTargets = false;

protected:
    void OnLoaded() override;
};

/// Lobs a projectile from the pool at where the target stands now.
class ProjectileWeapon : public BaseWeapon {
public:
    static void Describe(Type<ProjectileWeapon>& type);

    /// Skipped when the pool has no projectile to give.
    void Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                const Ref<ArmyData>& fromArmyData) override;

    const Ref<ProjectileWeaponData>& GetProjectileWeaponData() const { return _projectileWeaponData; }
    // Of the last strike.
    const Ref<Health>& Target() const { return _target; }
    int Damage() const { return _damage; }
    const Ref<EntityBehavior>& From() const { return _from; }
    const Ref<ArmyData>& FromArmyData() const { return _fromArmyDataData; }

private:
    Ref<ProjectileWeaponData> _projectileWeaponData;
    Ref<Transform> _spawnPosition;

    Ref<Health> _target;
    int _damage = 0;
    Ref<EntityBehavior> _from;
    Ref<ArmyData> _fromArmyDataData;
};

}  // namespace game
