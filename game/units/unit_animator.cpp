/*
 * Picks a soldier's clip from its movement. Update samples the position at intervals and plays run
 * or idle when that changes. StartAttack takes over until EndAttack sets the state to NONE, which
 * differs from both and so makes the next sample play one.
 */
#include "game/units/unit_animator.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.1f;

}  // namespace

void UnitAnimator::Describe(Type<UnitAnimator>& type) {
    type.Name("Unit.Behaviour.UnitAnimator")
        .Base<EntityBehavior>()
        .Field("_idleMag", &UnitAnimator::_idleMag)
        .Sibling("_bakedAnimator", &UnitAnimator::_bakedAnimator);
}

void UnitAnimator::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_bakedAnimator, "_bakedAnimator");
    Play(ANIM_STATES::IDLE, 0);
}

void UnitAnimator::OnStarted() { _prevPos = GetTransform().Position(); }

void UnitAnimator::Update() {
    // The frames of an attack are not counted, and _prevPos stays that of the last sample.
    if (_currentAnimIndex == ANIM_STATES::ATTACK || ++_framesCount < SAVE_POS_FRAMES_COUNT) return;
    _framesCount = 0;
    const Vec3 position = GetTransform().Position();
    // Squares are compared: with _idleMag 0.1, a move of 0.2 gives 0.04 against 0.01 and counts as
    // running.
    const bool moved = SqrLength(position - std::exchange(_prevPos, position)) > _idleMag * _idleMag;
    const ANIM_STATES fitting = moved ? ANIM_STATES::RUN : ANIM_STATES::IDLE;
    if (fitting != _currentAnimIndex) Play(fitting, FADE_SECONDS);
}

void UnitAnimator::StartAttack() {
    if (_currentAnimIndex == ANIM_STATES::ATTACK) {
        _bakedAnimator->Restart();
    } else {
        Play(ANIM_STATES::ATTACK, 0);
    }
}

void UnitAnimator::Play(ANIM_STATES state, float fadeSeconds) {
    _currentAnimIndex = state;
    _bakedAnimator->CrossFade(static_cast<int>(state), fadeSeconds);
}

}  // namespace game
