#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_override_set.h"
#include "engine/animation/pose_mixer.h"

namespace engine {

/// One animator's way through its controller: the parameters, and the states that each layer plays.
class AnimatorPlayback {
public:
    AnimatorPlayback(Ref<AnimatorController> controller, Ref<Transform> root);

    void SetOverrides(const Ref<AnimatorOverrideSet>& overrides) { _overrides = overrides; }
    /// Null when there is no such parameter.
    float* Parameter(int id);

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(_layers); }
    // These need a layer that exists.
    float& LayerWeight(int layer) { return _layers[layer].weight; }
    /// False when the layer has no such state.
    bool Enter(int layer, int stateId, float fadeSeconds, float normalizedTime);
    AnimatorStateInfo CurrentState(int layer) const;
    Ref<AnimationClip> CurrentClip(int layer) const;

    /// Back to the first states and weights, without triggers. The other parameters keep their values.
    void Rewind();
    /// Takes the transitions that are due, plays on, writes the pose, and then raises the clip events that were passed.
    void Advance(float seconds);

private:
    struct Playing {
        int stateIndex = 0;
        double normalizedTime = 0;
        /// How far it covers the states before it, and how long it takes to cover them wholly.
        float cover = 1;
        float fadeSeconds = 0;
        bool justEntered = true;
    };

    struct Layer {
        float weight = 1;
        /// Trails `weight`.
        float shownWeight = 1;
        /// The current state comes last; those before it are fading out.
        std::vector<Playing> playing;
    };

    /// The one or two clips of a state that count now. Both are unset for an empty state.
    struct Blend {
        Ref<AnimationClip> first;
        Ref<AnimationClip> second;
        float towardsSecond = 0;

        float Length() const { return first ? Lerp(first->Length(), second->Length(), towardsSecond) : 0; }
        const Ref<AnimationClip>& Heavier() const { return towardsSecond > 0.5f ? second : first; }
    };

    struct DueEvent {
        Ref<AnimationClip> clip;
        std::size_t index;
    };

    const AnimatorState& StateOf(int layer, const Playing& playing) const;
    Blend BlendOf(const AnimatorState& state) const;
    void EnterIndex(int layer, int stateIndex, float fadeSeconds, float normalizedTime);
    bool TryTransition(int layer, const AnimatorTransition& transition);
    void TakeTransition(int layer);
    void PlayOn(int layer, float seconds);
    void CollectEvents(const Ref<AnimationClip>& clip, double from, double to, bool includeStart);
    void Mix(int layer);
    void Raise(const AnimationEvent& event) const;

    Ref<AnimatorController> _controller;
    Ref<AnimatorOverrideSet> _overrides;
    Ref<Transform> _root;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
    PoseMixer _mixer;
    bool _bound = false;
    std::vector<DueEvent> _dueEvents;
};

}  // namespace engine
