/*
 * Overrides the handlers for hits, heals and death, each with its own effects; hits and death can
 * also play a clip, while a heal has effects only.
 */
#pragma once

#include "game/hero/character_animator.h"
#include "gameplay/effects/effect.h"

namespace game {

/// Shows a hero being hit, being healed and dying.
class HealthAnimator : public CharacterAnimator {
public:
    static void Describe(Type<HealthAnimator>& type);

private:
    void HitHandler() override;
    void HealHandler() override { _healEffects.Trigger(); }
    void DeathHandler() override;

    void PlayOverEverything(int anim);
    void OnHitEnded();

    EffectsList _hitEffects;
    EffectsList _healEffects;
    EffectsList _deathEffects;
    bool _playHitAnim = true;
    bool _playDeathAnim = true;

    // Set at death and not cleared here, so a late end of a hit clip leaves the layer alone.
    bool dead = false;
};

}  // namespace game
