/*
 * Turns a trigger into a Play call with the hash of _animName; OnCreated requires the animator up
 * front, so DoTrigger uses it without a check.
 */
#include "gameplay/effects/animator_effect.h"

#include "engine/math/name_hash.h"

namespace gameplay {

void AnimatorEffect::Describe(Type<AnimatorEffect>& type) {
    type.Name("Effects.AnimatorEffect")
        .Base<Effect>()
        .Field("_animName", &AnimatorEffect::_animName)
        .Field("_animator", &AnimatorEffect::_animator);
}

void AnimatorEffect::OnCreated() { Require(_animator, "_animator"); }

void AnimatorEffect::DoTrigger() { _animator->Play(NameHash(_animName)); }

}  // namespace gameplay
