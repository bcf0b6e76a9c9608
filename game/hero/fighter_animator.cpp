/*
 * Plays the attack state whenever the start event arrives, and exposes the callback through which
 * the clip raises the hit event.
 */
#include "game/hero/fighter_animator.h"

#include "engine/math/name_hash.h"

namespace game {

namespace {

const int ATTACK_ANIM = NameHash("Attack");

}  // namespace

void FighterAnimator::Describe(Type<FighterAnimator>& type) {
    type.Name("Fighter.Behaviour.FighterAnimator")
        .Base<CharacterAnimator>()
        .Field("_attackEffectToActivate", &FighterAnimator::_attackEffectToActivate)
        .Inject("_fighterStartAttackEvent", &FighterAnimator::_fighterStartAttackEvent)
        .Inject("_fighterHitEvent", &FighterAnimator::_fighterHitEvent)
        .Method("FightHitCallback", &FighterAnimator::FightHitCallback);
}

void FighterAnimator::OnCreated() {
    CharacterAnimator::OnCreated();
    // Hidden at first, so that it shows only while an attack plays.
    ShowEffect(_attackEffectToActivate, false);
    Listen(_fighterStartAttackEvent, &FighterAnimator::OnAttackStarted);
}

void FighterAnimator::OnAttackStarted(Ref<FighterController> fighter) {
    // The controller counts a swing as lasting the same `attackInterval`, so the animation and the
    // swing end together.
    PlayAnimWithInterval(ATTACK_ANIM, fighter->GetFighterData()->attackInterval, OVERRIDE_TOP, _attackEffectToActivate);
}

}  // namespace game
