#pragma once

#include <span>

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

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

/// Hits each of `victims` that still has a health, and says whether `target` was among them.
bool HitEach(std::span<const Ref<CharacterEntity>> victims, const Ref<Health>& target, int damage,
             const Ref<EntityBehavior>& from, const Vec3& hitDirection);

}  // namespace game
