#pragma once

#include <array>
#include <vector>

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

class ArmyRuntimeSet;
class CharacterEntity;
class ArmyData;

/// How a soldier or a tower deals its damage.
class BaseWeapon : public Component {
public:
    static void Describe(Type<BaseWeapon>& type);

    /// One strike by `from`, whose squared reach is `sqrRange`.
    virtual void Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                        const Ref<ArmyData>& fromArmyData) = 0;
};

/// Strikes the target alone.
class MeleeWeapon : public BaseWeapon {
public:
    static void Describe(Type<MeleeWeapon>& type);

    void Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                const Ref<ArmyData>& fromArmyData) override;
};

/// Strikes the target and every opponent in reach, each once.
class CircularMeleeWeapon : public BaseWeapon {
public:
    static void Describe(Type<CircularMeleeWeapon>& type);

    void Attack(const Ref<Health>& target, int damage, float sqrRange, const Ref<EntityBehavior>& from,
                const Ref<ArmyData>& fromArmyData) override;

private:
    Ref<ArmyRuntimeSet> _armyRuntimeSet;

    /// Room for a hundred at first; a pile of soldiers that cheats or a rush have made may need more.
    std::vector<Ref<CharacterEntity>> _entities = std::vector<Ref<CharacterEntity>>(100);
};

/// Hits each of `victims` that still has a health, and says whether `target` was among them.
bool HitEach(std::span<const Ref<CharacterEntity>> victims, const Ref<Health>& target, int damage,
             const Ref<EntityBehavior>& from, const Vec3& hitDirection);

}  // namespace game
