#pragma once

#include <array>

#include "game/units/projectile_weapon.h"
#include "gameplay/effects/effect.h"
#include "gameplay/pool/poolable_object.h"

namespace game {

class ArmyRuntimeSet;

/// An arrow or a cannonball: it flies an arc to a point on the ground, and hurts the opponents around where it lands.
class Projectile : public PoolableObject {
public:
    static void Describe(Type<Projectile>& type);

    /// Launches the weapon's last strike.
    void Init(const Vec3& startPos, const ProjectileWeapon& weapon);
    /// Aims at the ground below `target`.
    void UpdateEndPos(const Vec3& target);

private:
    void Update() override;
    void Land();

    EffectsList _hitEffects;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;

    /// Unset while it is not in flight.
    Ref<ProjectileWeaponData> _projectileWeaponData;
    Ref<ArmyData> _fromArmyData;
    Ref<EntityBehavior> _from;
    Ref<Health> _target;
    int _damage = 0;
    Vec3 _startPos;
    Vec3 _endPos;
    Vec3 _direction;
    /// Along the ground.
    float _totalDistanceSqrMag = 0;
    float _height = 0;
    float _hitDistanceSqr = 0;
    std::vector<Ref<CharacterEntity>> _insideRadius;
};

}  // namespace game
