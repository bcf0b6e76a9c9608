/*
 * Turns hit and death events into knockback and removal. A hit stores the share of full hit points
 * it took and forces a PushbackState of that strength. The death handler reuses that share for the
 * last throw and for the delay before Vanish removes the scene object.
 */
#include "game/units/health_controller.h"

#include "core/toolkit/sequence.h"
#include "game/units/unit_states.h"

namespace game {
namespace {

/// How much harder the killing blow throws.
constexpr float DEATH_PUSH = 1.5f;

}  // namespace

void HealthController::Describe(Type<HealthController>& type) {
    type.Name("Unit.Behaviour.HealthController")
        .Base<EntityBehavior>()
        .Field("_hitEffects", &HealthController::_hitEffects)
        .Field("_deathEffects", &HealthController::_deathEffects)
        .Inject("_hpUpdateEvent", &HealthController::_hpUpdateEvent)
        .Inject("_deathEvent", &HealthController::_deathEvent)
        .Sibling("_health", &HealthController::_health)
        .Sibling("_unitController", &HealthController::_unitController);
}

void HealthController::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_hpUpdateEvent, &HealthController::OnHpUpdated);
    Listen(_deathEvent, &HealthController::OnDeath);
}

void HealthController::OnHpUpdated(Ref<EntityBehavior> from, int delta) {
    // A hit without an attacker has no direction to push in, so it leaves the stored share as it
    // was.
    if (_dead || !from) return;
    _hitEffects.Trigger();
    _prevHitCoef = std::abs(static_cast<float>(delta) / _health->StartHp());
    PushAwayFrom(*from, _prevHitCoef);
}

void HealthController::OnDeath(Ref<EntityBehavior> from, Vec3) {
    // A second death event stops here, so Vanish is scheduled once.
    if (std::exchange(_dead, true)) return;
    const PushbackerData& pushback = _unitController->GetUnitData()->pushbackerData;
    // With pushbackTime 1 and maxHitCoef 1, a last hit of 40 from 100 hit points gives a delay of
    // 0.4 seconds and a throw of strength 0.6.
    Sequence::Run({this, &HealthController::Vanish},
                  pushback.pushbackTime * std::min(_prevHitCoef, pushback.maxHitCoef));
    if (from) PushAwayFrom(*from, _prevHitCoef * DEATH_PUSH);
}

void HealthController::PushAwayFrom(const EntityBehavior& attacker, float strength) {
    if (!_unitController) return;
    const Vec3 direction = Normalized(GetTransform().Position() - attacker.GetTransform().Position());
    _unitController->ForceState(std::make_shared<PushbackState>(direction, strength));
}

void HealthController::Vanish() {
    Destroy(GetEntity()->GetSceneObject());
    _deathEffects.Trigger();
}

}  // namespace game
