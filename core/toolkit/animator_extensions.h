#pragma once

#include <string>
#include <vector>

#include "core/layer.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_override_set.h"

namespace core {

/// Waits for clips, and swaps them by name.
struct AnimatorControllerExtensions {
    /// A copy of an override set's pairs. A name means the first pair whose original clip has it.
    struct AnimationClipOverrides {
        explicit AnimationClipOverrides(const AnimatorOverrideSet& set) : pairs(set.Overrides()) {}

        Ref<AnimationClip> Get(std::string_view name) const;
        void Set(std::string_view name, const Ref<AnimationClip>& clip);

        std::vector<ClipOverride> pairs;
    };

    /// Unset when the layer plays no clip.
    static Ref<AnimationClip> GetCurrentClipInfo(Animator& animator, int layer = 0) {
        return animator.CurrentClip(layer);
    }

    /// After the whole length of the present clip, however much of it has played. Never, if there is no clip now.
    static void OnClipFinished(Animator& animator, int layer, Callback<> action);
    /// The same for the next clip that differs from the present one.
    static void OnNextClipFinished(Animator& animator, int layer, Callback<> action);

    static Ref<AnimatorOverrideSet> GetOverrideController(const Ref<AnimatorController>& controller) {
        return AnimatorOverrideSet::Create(controller);
    }
    static void ReplaceAnimationBy(AnimatorOverrideSet& set, const std::string& clipName,
                                   const Ref<AnimationClip>& clip);
    static void ReplaceAllAnimationsBy(AnimatorOverrideSet& set, const Ref<AnimationClip>& clip);
    static void ReplaceAllAnimationsBy(AnimatorOverrideSet& set, const NamedList<Ref<AnimationClip>>& clips);
};

/// Plays a state and waits for it.
struct AnimatorUtils {
    /// Ends when the state has played once or been left, or the animator is gone.
    static Routine PlayAndWaitAnimationEnd(Ref<Animator> animator, std::string stateName, int layer = 0);
};

}  // namespace core
