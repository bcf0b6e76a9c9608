#include "gameplay/effects/animator_optimizer.h"

#include "engine/animation/animation_clip.h"

namespace gameplay {

namespace {

Routine WatchEnd(Ref<Animator> animator, int layer, bool deactivateAtEnd, Callback<> ended) {
    co_await NextFrame();
    const Ref<AnimationClip> clip = animator ? animator->CurrentClip(layer) : nullptr;
    if (!clip) co_return;
    const int played = animator->CurrentState(layer).nameHash;
    co_await WaitForSeconds(clip->Length());
    // A frame longer than the ones before it ends that wait before the animator has advanced as far, and switched off
    // then it would hold a pose from the middle of the clip until the next one.
    const auto shown = [animator, layer, played] {
        if (!animator || !animator->IsActiveAndEnabled()) return true;
        const AnimatorStateInfo state = animator->CurrentState(layer);
        return state.nameHash != played || state.normalizedTime >= 1;
    };
    co_await WaitUntil(shown);
    if (deactivateAtEnd && animator) animator->SetEnabled(false);
    ended();
}

}  // namespace

AnimatorOptimizer::AnimatorOptimizer(const Ref<Animator>& animator, const Ref<Component>& host)
    : _animator(animator), _target(host) {
    _animator->SetEnabled(false);
}

void AnimatorOptimizer::Play(int state, int layer, float normalizedTime, bool deactivateAtEnd, Callback<> ended) {
    CrossFade(state, layer, normalizedTime, 0, deactivateAtEnd, std::move(ended));
}

void AnimatorOptimizer::CrossFade(int state, int layer, float normalizedTime, float transitionDuration,
                                  bool deactivateAtEnd, Callback<> ended) {
    _animator->SetEnabled(true);
    _animator->CrossFade(state, transitionDuration, layer, normalizedTime);
    _watch.Stop();
    _watch = _target->StartRoutine(WatchEnd(_animator, layer, deactivateAtEnd, std::move(ended)));
}

}  // namespace gameplay
