/*
 * Keeps an entity's hit points and announces each change on shared channels. Init fills them, and
 * hits and heals count while they are above 0. The value is changed before each event is sent, so
 * listeners that read it see the new one.
 */
#include "gameplay/entities/health.h"

#include "engine/types/field_limits.h"

namespace gameplay {

void HealthData::Describe(Type<HealthData>& type) {
    type.Name("Tarvex.Health.Data.HealthData")
        .Field("startHp", &HealthData::startHp, AtLeast{1, "what has no hit points falls as it appears"});
}

void Health::Describe(Type<Health>& type) {
    type.Name("TarvexHealth.Health")
        .Base<EntityBehavior>()
        .Field("_autoInit", &Health::_autoInit)
        .Field("_healthData", &Health::_healthData)
        .Inject("_initEvent", &Health::_initEvent)
        .Inject("_hpUpdateEvent", &Health::_hpUpdateEvent)
        .Inject("_deathEvent", &Health::_deathEvent)
        .Field("_currentHp", &Health::_currentHp);
}

// The check avoids a division by zero, and the cast keeps the fraction: 30 of 120 gives 0.25.
float Health::HpCoef() const { return StartHp() > 0 ? static_cast<float>(_currentHp) / StartHp() : 0; }

void Health::OnStarted() {
    if (_autoInit) Init();
}

void Health::Init() {
    _currentHp = StartHp();
    _initEvent->Trigger(*this, this);
}

void Health::DecrementHp(int delta, Ref<EntityBehavior> from, Vec3 hitDirection) {
    if (_invincible || !IsAlive()) return;
    // As doubles, the subtraction below cannot overflow, however large the hit. 30 hit points less
    // a hit of 50 give -20, which is held at 0, while the event still reports -50.
    const double hit = delta;
    _currentHp = std::max(TruncateToInt(_currentHp - hit), 0);
    // Decided before the listeners run: one of them may deal the killing blow itself, and announce it.
    const bool killed = !IsAlive();
    _hpUpdateEvent->Trigger(*this, from, TruncateToInt(-hit));
    // The second check is for a listener that called Init in the meantime: the entity is alive
    // again, and no death is announced.
    if (killed && !IsAlive()) _deathEvent->Trigger(*this, from, hitDirection);
}

bool Health::Heal(int delta) {
    if (!IsAlive() || _currentHp >= StartHp()) return false;
    // At 90 of 100, a heal of 25 adds 10, and 10 is also what the event reports.
    const int added = std::min(delta, StartHp() - _currentHp);
    _currentHp += added;
    _hpUpdateEvent->Trigger(*this, nullptr, added);
    return true;
}

}  // namespace gameplay
