#include "core/toolkit/animator_extensions.h"

#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/sequence.h"
#include "engine/animation/animation_clip.h"
#include "engine/math/name_hash.h"

namespace core {
namespace {

auto FindPair(auto& pairs, std::string_view name) {
    return std::ranges::find_if(
        pairs, [&](const ClipOverride& pair) { return pair.original && pair.original->Name() == name; });
}

Routine AwaitNextClip(Ref<Animator> animator, int layer, Callback<> action) {
    const Ref<AnimationClip> first = animator->CurrentClip(layer);
    if (!first) co_return;
    for (Ref<AnimationClip> clip; !clip || clip == first; clip = animator->CurrentClip(layer)) {
        co_await NextFrame();
        if (!animator) co_return;
    }
    AnimatorControllerExtensions::OnClipFinished(*animator, layer, action);
}

}  // namespace

Ref<AnimationClip> AnimatorControllerExtensions::AnimationClipOverrides::Get(std::string_view name) const {
    const auto pair = FindPair(pairs, name);
    return pair == pairs.end() ? nullptr : pair->replacement;
}

void AnimatorControllerExtensions::AnimationClipOverrides::Set(std::string_view name, const Ref<AnimationClip>& clip) {
    if (const auto pair = FindPair(pairs, name); pair != pairs.end()) pair->replacement = clip;
}

void AnimatorControllerExtensions::OnClipFinished(Animator& animator, int layer, Callback<> action) {
    if (const Ref<AnimationClip> clip = animator.CurrentClip(layer)) Sequence::Run(std::move(action), clip->Length());
}

void AnimatorControllerExtensions::OnNextClipFinished(Animator& animator, int layer, Callback<> action) {
    MainThreadExecutor::initLudexThread().StartRoutine(AwaitNextClip(animator, layer, std::move(action)));
}

void AnimatorControllerExtensions::ReplaceAnimationBy(AnimatorOverrideSet& set, const std::string& clipName,
                                                      const Ref<AnimationClip>& clip) {
    ReplaceAllAnimationsBy(set, NamedList<Ref<AnimationClip>>{{clipName, clip}});
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(AnimatorOverrideSet& set, const Ref<AnimationClip>& clip) {
    AnimationClipOverrides overrides(set);
    for (ClipOverride& pair : overrides.pairs) pair.replacement = clip;
    set.ApplyOverrides(overrides.pairs);
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(AnimatorOverrideSet& set,
                                                          const NamedList<Ref<AnimationClip>>& clips) {
    AnimationClipOverrides overrides(set);
    for (const auto& [name, clip] : clips) overrides.Set(name, clip);
    set.ApplyOverrides(overrides.pairs);
}

Routine AnimatorUtils::PlayAndWaitAnimationEnd(Ref<Animator> animator, std::string stateName, int layer) {
    const int state = NameHash(stateName);
    animator->Play(state, layer, 0);
    for (;;) {
        co_await NextFrame();
        if (!animator) co_return;
        const AnimatorStateInfo now = animator->CurrentState(layer);
        if (now.nameHash != state || now.normalizedTime >= 1) co_return;
    }
}

}  // namespace core
