#pragma once

#include "engine/animation/animator.h"
#include "gameplay/effects/effect.h"

namespace gameplay {

/// Plays one state of an animator from its start.
class AnimatorEffect : public Effect {
public:
    static void Describe(Type<AnimatorEffect>& type);

    const Ref<Animator>& GetAnimator() const { return _animator; }

protected:
    void OnCreated() override;
    void DoTrigger() override;

private:
    std::string _animName;
    Ref<Animator> _animator;
};

}  // namespace gameplay
