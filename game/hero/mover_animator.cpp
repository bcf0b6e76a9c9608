/*
 * Copies the mover's speed coefficient into the animator's run parameter each Update, for as long
 * as the hero lives.
 */
#include "game/hero/mover_animator.h"

#include "engine/math/name_hash.h"
#include "game/hero/character_mover.h"

namespace game {

namespace {

const int RUN_FLOAT = NameHash("Run");

}  // namespace

void MoverAnimator::Describe(Type<MoverAnimator>& type) {
    type.Name("Hero.Behaviour.MoverAnimator").Base<CharacterAnimator>().Sibling("mover", &MoverAnimator::mover);
}

void MoverAnimator::OnCreated() {
    CharacterAnimator::OnCreated();
    animator->SetUpdateMode(AnimatorUpdateMode::NORMAL);
}

void MoverAnimator::Update() {
    // After death the parameter is no longer written and keeps its last value.
    if (!IsDead()) animator->SetFloat(RUN_FLOAT, mover->currentSpeedCoef());
}

}  // namespace game
