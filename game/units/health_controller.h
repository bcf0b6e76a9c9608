#pragma once

#include "game/layer.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/health.h"

namespace game {

class UnitController;

/// Knocks a soldier back when it is hit, and takes it off the field when it has died.
class HealthController : public EntityBehavior {
public:
    static void Describe(Type<HealthController>& type);

protected:
    void OnCreated() override;

private:
    void OnHpUpdated(Ref<EntityBehavior> from, int delta);
    void OnDeath(Ref<EntityBehavior> from, Vec3 hitDirection);
    void PushAwayFrom(const EntityBehavior& attacker, float strength);
    void Vanish();

    EffectsList _hitEffects;
    EffectsList _deathEffects;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;
    Ref<Health> _health;
    Ref<UnitController> _unitController;

    /// The share of its full hit points that the last hit took.
    float _prevHitCoef = 0;
    bool _dead = false;
};

}  // namespace game
