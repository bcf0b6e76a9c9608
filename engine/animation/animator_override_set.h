#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

struct ClipOverride {
    static void Describe(Type<ClipOverride>& type);

    Ref<AnimationClip> original;
    /// Unset where the original plays.
    Ref<AnimationClip> replacement;

    bool operator==(const ClipOverride&) const = default;
};

/// A controller with some of its clips swapped for others. The animators that use it follow every change.
class AnimatorOverrideSet : public DataAsset {
public:
    static void Describe(Type<AnimatorOverrideSet>& type);

    /// A new set that swaps nothing yet. The content library owns it.
    static Ref<AnimatorOverrideSet> Create(const Ref<AnimatorController>& controller);

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// One pair for each of the controller's clips.
    const std::vector<ClipOverride>& Overrides() const { return overrides; }
    /// Pairs for clips that the controller does not have are ignored.
    void ApplyOverrides(std::span<const ClipOverride> pairs);

    /// What plays in place of `original`.
    Ref<AnimationClip> Resolve(const Ref<AnimationClip>& original) const;

protected:
    void OnLoaded() override;

private:
    Ref<AnimatorController> controller;
    std::vector<ClipOverride> overrides;
};

}  // namespace engine
