#pragma once

#include "gameplay/entities/entity_behavior.h"

namespace gameplay {

class Health;

/// The hit points of one kind of entity.
struct HealthData : DataAsset {
    static void Describe(Type<HealthData>& type);

    /// Also the ceiling of heals.
    int startHp = 100;
};

/// The hit points were set to full.
struct InitEvent : SharedGameEvent<EntityBehavior, Ref<Health>> {
    static void Describe(Type<InitEvent>& type) { DescribeChannel(type, "TarvexHealth.GameEvents.Health.InitEvent"); }
};

/// (from, delta): a hit as it was dealt, or what a heal really added. A heal comes from nobody.
struct HpUpdateEvent : SharedGameEvent<EntityBehavior, Ref<EntityBehavior>, int> {
    static void Describe(Type<HpUpdateEvent>& type) {
        DescribeChannel(type, "TarvexHealth.GameEvents.Health.HpUpdateEvent");
    }
};

/// (from, hitDirection): follows the update of the hit that killed.
struct DeathEvent : SharedGameEvent<EntityBehavior, Ref<EntityBehavior>, Vec3> {
    static void Describe(Type<DeathEvent>& type) { DescribeChannel(type, "TarvexHealth.GameEvents.Health.DeathEvent"); }
};

/// An entity's hit points. It is dead until `Init`, and again from 0 until the next.
class Health : public EntityBehavior {
public:
    static void Describe(Type<Health>& type);

    bool IsAlive() const { return _currentHp > 0; }
    int StartHp() const { return _healthData->startHp; }
    int CurrentHp() const { return _currentHp; }
    float HpCoef() const;
    bool Invincible() const { return _invincible; }
    void SetInvincible(bool invincible) { _invincible = invincible; }

    void Init();
    /// The dead and the invincible ignore it.
    virtual void DecrementHp(int delta, Ref<EntityBehavior> from, Vec3 hitDirection);
    /// False for the dead and the unhurt.
    virtual bool Heal(int delta);

protected:
    void OnStarted() override;

private:
    /// Calls `Init` when it starts.
    bool _autoInit = true;
    Ref<HealthData> _healthData;
    Ref<InitEvent> _initEvent;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;

    int _currentHp = 0;
    bool _invincible = false;
};

}  // namespace gameplay
