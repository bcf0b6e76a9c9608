#pragma once

#include <vector>

#include "game/units/base_weapon.h"

namespace game {

class ArmyRuntimeSet;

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

}  // namespace game
