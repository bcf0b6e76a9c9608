/*
 * Turns health events into heal, hit and death reactions, and gives subclasses timed animations on
 * a chosen layer. PlayAnimWithInterval raises the layer, plays the clip, fits its speed to the
 * interval and leaves behind a routine that undoes this when the time is up. These end routines
 * are kept by clip, so different clips do not cancel each other's.
 */
#include "game/hero/character_animator.h"

#include "engine/math/name_hash.h"

namespace game {

namespace {

const int SPEED_MODIFIER_FLOAT = NameHash("SpeedModifier");

}  // namespace

void CharacterAnimator::Describe(Type<CharacterAnimator>& type) {
    type.Name("Hero.Behaviour.CharacterAnimator")
        .Base<EntityBehavior>()
        .Inject("initEvent", &CharacterAnimator::initEvent)
        .Inject("hpUpdateEvent", &CharacterAnimator::hpUpdateEvent)
        .Inject("deathEvent", &CharacterAnimator::deathEvent)
        .Sibling("animator", &CharacterAnimator::animator);
}

void CharacterAnimator::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(initEvent, &CharacterAnimator::OnHealthInitialized);
    Listen(hpUpdateEvent, &CharacterAnimator::OnHpUpdated);
    Listen(deathEvent, &CharacterAnimator::OnDeath);
}

void CharacterAnimator::OnHpUpdated(Ref<EntityBehavior>, int delta) {
    // Death is final here: a later change of health must not start a reaction over the death
    // animation.
    if (isDead) return;
    if (delta > 0) {
        HealHandler();
    } else if (GetEntity()->GetEntityBehavior<Health>()->IsAlive()) {
        HitHandler();
    }
}

void CharacterAnimator::OnDeath() {
    isDead = true;
    DeathHandler();
}

void CharacterAnimator::ShowEffect(const Ref<SceneObject>& effect, bool shown) {
    if (effect) effect->SetActive(shown);
}

void CharacterAnimator::PlayAnimWithInterval(int anim, float interval, int layer,
                                             const Ref<SceneObject>& effectToActivate, Callback<> endAnimCallback) {
    ShowEffect(effectToActivate, true);
    // Replaying a clip has to cancel its earlier end routine, which would otherwise lower the
    // layer in the middle of the new play. The callback of the interrupted play is then not
    // called.
    _animToEndRoutine[anim].Stop();
    animator->SetLayerWeight(layer, 1);
    animator->Play(anim, layer);
    SetAnimationTime(layer, interval);
    _animToEndRoutine[anim] = StartRoutine(EndRoutine(interval, layer, effectToActivate, std::move(endAnimCallback)));
}

Routine CharacterAnimator::EndRoutine(float interval, int layer, Ref<SceneObject> effect, Callback<> ended) {
    co_await WaitForSeconds(interval);
    animator->SetLayerWeight(layer, 0);
    animator->SetFloat(SPEED_MODIFIER_FLOAT, 1);
    ShowEffect(effect, false);
    ended();
}

void CharacterAnimator::SetAnimationTime(int layer, float desiredTime) {
    StartRoutine(SpeedRoutine(layer, desiredTime));
}

Routine CharacterAnimator::SpeedRoutine(int layer, float desiredTime) {
    animator->SetFloat(SPEED_MODIFIER_FLOAT, 1);
    co_await NextFrame();
    // The frame's wait lets the state that was just played become the current one before its
    // length is read. A clip of 2 seconds with a desired time of 0.5 runs at speed 4; a time of 0
    // or less keeps speed 1 and avoids the division.
    if (desiredTime > 0) animator->SetFloat(SPEED_MODIFIER_FLOAT, animator->CurrentState(layer).length / desiredTime);
}

void CharacterAnimator::ListenToAnimationEnd(int hash, int layer, Callback<> callback) {
    StartRoutine(WatchStateRoutine(hash, layer, std::move(callback)));
}

Routine CharacterAnimator::WatchStateRoutine(int hash, int layer, Callback<> left) {
    // Gives a state that was only just requested time to become current; otherwise the loop could
    // see the previous state and report the end at once.
    co_await WaitForFrames(2);
    while (animator->CurrentState(layer).nameHash == hash) co_await NextFrame();
    // Leaving the state for any reason counts as the end, including another animation taking over
    // the layer.
    left();
}

}  // namespace game
