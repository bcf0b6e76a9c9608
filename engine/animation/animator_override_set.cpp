/*
 * Keeps one pair for each clip of a controller and answers which clip plays in place of a given
 * one. Creating and loading both rebuild the list from the controller, and replacements are then
 * matched to it by their original clip, so they never add a pair.
 */
#include "engine/animation/animator_override_set.h"

#include <algorithm>

#include "engine/content/content.h"

namespace engine {

void ClipOverride::Describe(Type<ClipOverride>& type) {
    type.Name("ClipOverride")
        .Field("original", &ClipOverride::original)
        .Field("replacement", &ClipOverride::replacement);
}

void AnimatorOverrideSet::Describe(Type<AnimatorOverrideSet>& type) {
    type.Name("AnimatorOverrideSet")
        .Field("controller", &AnimatorOverrideSet::controller)
        .Field("overrides", &AnimatorOverrideSet::overrides);
}

Ref<AnimatorOverrideSet> AnimatorOverrideSet::Create(const Ref<AnimatorController>& controller) {
    Require(controller, "controller");
    const Ref<AnimatorOverrideSet> set = Content::Create<AnimatorOverrideSet>(controller->Name());
    set->controller = controller;
    // Fills in the pairs, which needs the controller set first.
    set->OnLoaded();
    return set;
}

void AnimatorOverrideSet::OnLoaded() {
    Require(controller, "controller");
    // Taken out first, since the loop refills the same list. Written pairs for clips that the
    // controller lacks are dropped here, and clips without a written pair get an unset
    // replacement.
    const std::vector<ClipOverride> written = std::exchange(overrides, {});
    for (const Ref<AnimationClip>& clip : controller->Clips()) overrides.push_back({clip, {}});
    ApplyOverrides(written);
}

void AnimatorOverrideSet::ApplyOverrides(std::span<const ClipOverride> pairs) {
    for (const ClipOverride& pair : pairs) {
        const auto own = std::ranges::find(overrides, pair.original, &ClipOverride::original);
        if (own != overrides.end()) own->replacement = pair.replacement;
    }
}

Ref<AnimationClip> AnimatorOverrideSet::Resolve(const Ref<AnimationClip>& original) const {
    const auto pair = std::ranges::find(overrides, original, &ClipOverride::original);
    return pair != overrides.end() && pair->replacement ? pair->replacement : original;
}

}  // namespace engine
