#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// A number, a flag (0 or 1) or a trigger, which is a flag that the transition it starts clears again.
struct AnimatorParameter {
    int id = 0;
    float initial = 0;
    bool isTrigger = false;
};

struct AnimatorCondition {
    enum class Test { EQUAL, NOT_EQUAL, LESS, GREATER };

    int parameterIndex = 0;
    Test test = Test::NOT_EQUAL;
    float value = 0;

    bool Holds(std::span<const float> parameters) const;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string to;
    /// Such as "Screen == 2 && !Paused".
    std::string when;
    /// Not before this share of the state has played. 1 for a transition that has no condition.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float fade = 0;

    // Worked out on loading.
    int stateIndex = 0;
    std::vector<AnimatorCondition> conditions;
    bool usesTrigger = false;
};

/// One clip, a blend of clips along a parameter, or nothing.
struct AnimatorState {
    struct BlendPoint {
        static void Describe(Type<BlendPoint>& type);

        float at = 0;
        Ref<AnimationClip> clip;
    };

    static void Describe(Type<AnimatorState>& type);

    /// Loading makes this the one point of `blend`.
    Ref<AnimationClip> clip;
    std::vector<BlendPoint> blend;
    std::string blendBy;
    float speed = 1;
    /// A parameter that multiplies `speed`.
    std::string speedBy;
    std::vector<AnimatorTransition> transitions;

    // Worked out on loading.
    int id = 0;
    std::optional<int> blendParameterIndex;
    std::optional<int> speedParameterIndex;
};

/// A state machine whose clips play over those of the layers before it.
struct AnimatorControllerLayer {
    static void Describe(Type<AnimatorControllerLayer>& type);

    float weight = 1;
    /// Seconds that the pose takes to follow a change of weight from 0 to 1 or back.
    float weightFade = 0;
    /// It starts in the first.
    NamedList<AnimatorState> states;
    /// From any state.
    std::vector<AnimatorTransition> transitions;
};

/// Which clips an `Animator` plays, and when. The id of a state or a parameter is the `NameHash` of its name.
/// docs/animation.md has the format.
class AnimatorController : public DataAsset {
public:
    static void Describe(Type<AnimatorController>& type);

    std::span<const AnimatorParameter> Parameters() const { return _parameters; }
    std::span<const AnimatorControllerLayer> Layers() const { return layers; }
    std::optional<int> ParameterIndex(int id) const;
    /// Each once, in the order of the states.
    std::vector<Ref<AnimationClip>> Clips() const;

protected:
    void OnLoaded() override;

private:
    int RequireParameter(std::string_view name) const;
    AnimatorCondition ParseCondition(const std::string& text) const;
    void Link(AnimatorState& state) const;
    void Link(AnimatorTransition& transition, const AnimatorControllerLayer& layer) const;

    /// Each with its first value: a number, true, false or "trigger".
    NamedList<JsonValue> parameters;
    std::vector<AnimatorControllerLayer> layers;

    std::vector<AnimatorParameter> _parameters;
};

}  // namespace engine
