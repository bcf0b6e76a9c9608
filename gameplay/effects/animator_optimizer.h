#pragma once

#include "engine/animation/animator.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Keeps an animator switched off except while a clip that it started is playing.
class AnimatorOptimizer {
public:
    /// `host` runs the routine that watches for the clip's end.
    AnimatorOptimizer(const Ref<Animator>& animator, const Ref<Component>& host);

    void Play(int state, int layer = 0, float normalizedTime = 0, bool deactivateAtEnd = true, Callback<> ended = {});
    void CrossFade(int state, int layer, float normalizedTime, float transitionDuration, bool deactivateAtEnd = true,
                   Callback<> ended = {});

private:
    Ref<Animator> _animator;
    Ref<Component> _target;
    RoutineHandle _watch;
};

}  // namespace gameplay
