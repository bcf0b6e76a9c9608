/*
 * Flies a pooled projectile along an arc and deals its damage where it comes down. Init copies the
 * strike out of the weapon and sets _projectileWeaponData, which lets Update run. Update moves the
 * projectile frame by frame until it is near enough; Land then clears that field, returns the copy
 * to the pool and picks the victims. A pooled copy therefore needs a new Init before it flies
 * again.
 */
#include "game/units/projectile.h"

#include "engine/system/time.h"
#include "game/army/army_runtime_set.h"

namespace game {
namespace {

/// Of the squared ground distance: it lands with a tenth of the way to go.
constexpr float LANDING_SHARE = 0.01f;

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Name("Weapon.Behaviour.Projectile")
        .Base<PoolableObject>()
        .Field("_hitEffects", &Projectile::_hitEffects)
        .Inject("_armyRuntimeSet", &Projectile::_armyRuntimeSet);
}

void Projectile::Init(const Vec3& startPos, const ProjectileWeapon& weapon) {
    _startPos = startPos;
    _projectileWeaponData = weapon.GetProjectileWeaponData();
    _fromArmyData = weapon.FromArmyData();
    _damage = weapon.Damage();
    _from = weapon.From();
    _target = weapon.Target();
    // _startPos must be set by now, as the direction is taken from it, and the distance below
    // needs the new _endPos.
    UpdateEndPos(_target->GetTransform().Position());

    const ProjectileWeaponData& data = *_projectileWeaponData;
    _totalDistanceSqrMag = SqrLength(Flat(_endPos - _startPos));
    _hitDistanceSqr = data.hitDistance * data.hitDistance;
    // A shot at half of maxDistance gets a quarter of the height: 10 of 20 units gives 100 / 400,
    // so 2.5 of a maxHeight of 10.
    _height = data.maxHeight * Clamp01(_totalDistanceSqrMag / (data.maxDistance * data.maxDistance));

    GetTransform().SetPosition(startPos);
    // A copy from the pool still points the way it last fell.
    GetTransform().SetForward(Flat(_direction));
}

void Projectile::UpdateEndPos(const Vec3& target) {
    _endPos = Flat(target);
    _direction = Normalized(_endPos - _startPos);
}

void Projectile::Update() {
    if (!_projectileWeaponData) return;
    const ProjectileWeaponData& data = *_projectileWeaponData;
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 toGo = Flat(_endPos - position);
    // The direction also points down to the ground, so from 3 up and 4 away the flat step covers
    // 0.8 of the speed.
    const Vec3 step = Flat(_direction) * (data.projectileSpeed * Time::Delta());

    // Launched straight above its target, or about to step over it.
    if (SqrLength(toGo) <= std::max(SqrLength(step), 1e-4f)) {
        // Returning here also keeps a launch straight above the target from dividing by a total
        // distance of 0 below.
        transform.SetPosition(_endPos);
        return Land();
    }

    const float remaining = SqrLength(toGo) / _totalDistanceSqrMag;
    const float share = Clamp01(remaining);
    const float height = _startPos.y * share + data.projectileCurveHeight.Evaluate(1 - share) * _height;
    const Vec3 next = Flat(position + step) + UP * height;
    const Vec3 nose(_direction.x, Normalized(next - position).y, _direction.z);
    transform.SetForward(Lerp(transform.Forward(), nose, data.projectileRotationSpeed * Time::Delta()));
    transform.SetPosition(next);
    if (remaining <= LANDING_SHARE) Land();
}

void Projectile::Land() {
    const bool oneVictim = std::exchange(_projectileWeaponData, nullptr)->multipleTargets;
    const Vec3 position = GetTransform().Position();
    SetState(PoolObjectState::CAN_RESPAWN);
    _hitEffects.Trigger();
    // Shot before its army went out or the match was decided: it lands on nobody.
    if (!_armyRuntimeSet->Strikes(_fromArmyData)) return;

    const int found =
        _armyRuntimeSet->GetOpponentsInsideRadius(_fromArmyData, _hitDistanceSqr, position, _insideRadius);
    const auto victims = std::span(_insideRadius).first(oneVictim ? std::min(found, 1) : found);
    if (HitEach(victims, _target, _damage, _from, _direction) || !_target) return;
    // The target may be missing from the victims, for instance when the list was cut to one; it is
    // then hurt here if it still stands within the splash.
    if (SqrLength(_target->GetTransform().Position() - position) <= _hitDistanceSqr) {
        _target->DecrementHp(_damage, _from, _direction);
    }
}

}  // namespace game
