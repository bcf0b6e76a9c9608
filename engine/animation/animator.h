#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class AnimatorOverrideSet;
class AnimatorPlayback;

enum class AnimatorUpdateMode { NORMAL, UNSCALED_TIME };

void Describe(EnumType<AnimatorUpdateMode>& type);

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    /// The `NameHash` of the state's name; 0 when there is no such layer.
    int nameHash = 0;
    /// Seconds for one play, while the parameter that drives its speed is 1.
    float length = 0;
    /// How many times it has played. It runs on past 1, also when the clip does not loop.
    float normalizedTime = 0;
};

/// Plays a controller's clips on its scene object and those below. States and parameters go by the `NameHash` of their
/// names; one that the controller lacks is warned of once. Without a controller, every call does nothing.
///
/// Disabling it pauses it. Deactivating its scene object sends every layer back to its first state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static void Describe(Type<Animator>& type);

    Ref<AnimatorController> Controller() const;
    /// Plays the set's controller with the set's clips. It plays on if that controller is the present one.
    void SetOverrideSet(const Ref<AnimatorOverrideSet>& value);
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    /// The state is the layer's current one at once; the pose follows at `FrameStep::ANIMATORS`.
    void Play(int state, int layer = 0, float normalizedTime = 0) { CrossFade(state, 0, layer, normalizedTime); }
    void CrossFade(int state, float seconds, int layer = 0, float normalizedTime = 0);
    /// During a cross-fade, the state that fades in.
    AnimatorStateInfo CurrentState(int layer = 0);
    /// That state's clip, the heavier one of a blend; unset when it has none.
    Ref<AnimationClip> CurrentClip(int layer = 0);

    float LayerWeight(int layer);
    /// A layer of weight 0 plays on, but moves nothing and raises no clip events.
    void SetLayerWeight(int layer, float weight);

    float GetFloat(int parameter);
    void SetFloat(int parameter, float value);
    void SetInteger(int parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    bool GetBool(int parameter) { return GetFloat(parameter) != 0; }
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// It stays set until a transition uses it.
    void SetTrigger(int parameter) { SetBool(parameter, true); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AnimatorSystem;

    /// Made on first use, since other components may call before this one is created. Null without a controller.
    AnimatorPlayback* Playback();
    void Animate();
    void WarnOnce(const char* kind, int id);

    Ref<AnimatorController> controller;
    Ref<AnimatorOverrideSet> overrideSet;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::NORMAL;

    /// Shared, so that it outlasts a change of controller from one of its own events.
    std::shared_ptr<AnimatorPlayback> _playback;
    std::vector<int> _warnedOf;
};

}  // namespace engine
