/*
 * Reacts to hits and death with effects and, where enabled, a clip on the topmost override layer.
 * Both clips share that layer, and its weight decides whether they are seen, so the end of a hit
 * must not lower it once the hero is dead.
 */
#include "game/hero/health_animator.h"

#include "engine/math/name_hash.h"

namespace game {

namespace {

const int HIT_ANIM = NameHash("Hit");
const int DEATH_ANIM = NameHash("Death");

}  // namespace

void HealthAnimator::Describe(Type<HealthAnimator>& type) {
    type.Name("Hero.Behaviour.HealthAnimator")
        .Base<CharacterAnimator>()
        .Field("_hitEffects", &HealthAnimator::_hitEffects)
        .Field("_healEffects", &HealthAnimator::_healEffects)
        .Field("_deathEffects", &HealthAnimator::_deathEffects)
        .Field("_playHitAnim", &HealthAnimator::_playHitAnim)
        .Field("_playDeathAnim", &HealthAnimator::_playDeathAnim);
}

void HealthAnimator::HitHandler() {
    _hitEffects.Trigger();
    // The effects above play even when the hit clip is switched off.
    if (!_playHitAnim) return;
    PlayOverEverything(HIT_ANIM);
    ListenToAnimationEnd(HIT_ANIM, OVERRIDE_ALWAYS, {this, &HealthAnimator::OnHitEnded});
}

void HealthAnimator::OnHitEnded() {
    // A hit clip may end after a fatal blow. Lowering the weight then would hide the death clip.
    if (!dead) animator->SetLayerWeight(OVERRIDE_ALWAYS, 0);
}

void HealthAnimator::DeathHandler() {
    dead = true;
    _deathEffects.Trigger();
    if (_playDeathAnim) PlayOverEverything(DEATH_ANIM);
}

void HealthAnimator::PlayOverEverything(int anim) {
    animator->SetLayerWeight(OVERRIDE_ALWAYS, 1);
    animator->Play(anim, OVERRIDE_ALWAYS);
}

}  // namespace game
