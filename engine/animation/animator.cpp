/*
 * Runs the animators of a scene and forwards their calls to a playback object that is made when
 * first needed. Activation puts an animator into the system's sorted list, and the system advances
 * the list at one step of each frame. Public calls go through `Playback`, which gives null without
 * a controller, so they then do nothing or return a default.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator_playback.h"
#include "engine/engine.h"
#include "engine/system/log.h"

namespace engine {

/// Steps the active animators once a frame, oldest first.
class AnimatorSystem : public Object {
public:
    AnimatorSystem() { Engine::Current().At(FrameStep::ANIMATORS, {this, &AnimatorSystem::AnimateAll}); }

    void Add(const Ref<Animator>& animator) {
        // Inserting at the lower bound keeps the list sorted, which the search in `AnimateAll`
        // relies on.
        _active.insert(std::lower_bound(_active.begin(), _active.end(), animator), animator);
    }
    void Remove(const Ref<Animator>& animator) { std::erase(_active, animator); }

private:
    void AnimateAll() {
        // By age and not by place, since clips and their events switch animators on and off. One that a clip switches
        // on is usually a younger child, and so gets its pose before it is first drawn.
        Ref<Animator> animator;
        // The next animator is searched for anew after each step, as an event may have changed the
        // list and made iterators invalid. If animator 3 of [1, 3, 5] adds 2 and 4, then 4 runs
        // next and 2 waits for the next frame.
        for (auto next = _active.begin(); next != _active.end();
             next = std::upper_bound(_active.begin(), _active.end(), animator)) {
            animator = *next;
            try {
                animator->Animate();
            } catch (...) {
                // Caught for each animator, so that one failure does not keep the others from
                // moving.
                LogCurrentException(*animator);
            }
        }
    }

    std::vector<Ref<Animator>> _active;
};

void Describe(EnumType<AnimatorUpdateMode>& type) {
    type.Name("AnimatorUpdateMode")
        .Value("NORMAL", AnimatorUpdateMode::NORMAL)
        .Value("UNSCALED_TIME", AnimatorUpdateMode::UNSCALED_TIME);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Name("Animator")
        .Field("controller", &Animator::controller)
        .Field("overrideSet", &Animator::overrideSet)
        .Field("updateMode", &Animator::updateMode);
}

Ref<AnimatorController> Animator::Controller() const { return overrideSet ? overrideSet->Controller() : controller; }

void Animator::SetOverrideSet(const Ref<AnimatorOverrideSet>& value) {
    // Read before anything is assigned, because the result depends on the present `overrideSet`.
    // Clearing the set thus keeps the controller that it was playing.
    const Ref<AnimatorController> before = Controller();
    controller = value ? value->Controller() : before;
    overrideSet = value;
    // Another controller discards the playback, and `Playback` makes a new one on the next use.
    // With the same controller only the clips are swapped.
    if (controller != before) _playback.reset();
    if (_playback) _playback->SetOverrides(value);
}

void Animator::CrossFade(int state, float seconds, int layer, float normalizedTime) {
    AnimatorPlayback* playback = Playback();
    if (!playback) return;
    // The layer is tested first, so `Enter` is not called with a layer that the controller lacks.
    if (!playback->HasLayer(layer) || !playback->Enter(layer, state, seconds, normalizedTime)) WarnOnce("state", state);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    const AnimatorPlayback* playback = Playback();
    return playback && playback->HasLayer(layer) ? playback->CurrentState(layer) : AnimatorStateInfo();
}

Ref<AnimationClip> Animator::CurrentClip(int layer) {
    const AnimatorPlayback* playback = Playback();
    return playback && playback->HasLayer(layer) ? playback->CurrentClip(layer) : nullptr;
}

float Animator::LayerWeight(int layer) {
    AnimatorPlayback* playback = Playback();
    return playback && playback->HasLayer(layer) ? playback->LayerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorPlayback* playback = Playback();
    if (!playback) return;
    if (!playback->HasLayer(layer)) return WarnOnce("layer", layer);
    // `LayerWeight` of the playback gives a reference, so this writes its stored weight; 1.5
    // becomes 1.
    playback->LayerWeight(layer) = Clamp01(weight);
}

float Animator::GetFloat(int parameter) {
    const float* value = Playback() ? _playback->Parameter(parameter) : nullptr;
    return value ? *value : 0;
}

void Animator::SetFloat(int parameter, float value) {
    // NaN and infinities are dropped without a warning, and the parameter keeps its value.
    if (!Playback() || !std::isfinite(value)) return;
    float* stored = _playback->Parameter(parameter);
    if (!stored) return WarnOnce("parameter", parameter);
    *stored = value;
}

void Animator::OnActivated() { Engine::Slot<AnimatorSystem>().Add(this); }

void Animator::OnDeactivated() {
    Engine::Slot<AnimatorSystem>().Remove(this);
    // If the component is still enabled here, its scene object was deactivated, and the layers
    // rewind. If it was disabled itself, they keep their place.
    if (IsEnabled() && _playback && Controller()) _playback->Rewind();
}

AnimatorPlayback* Animator::Playback() {
    const Ref<AnimatorController> played = Controller();
    if (!played) return nullptr;
    if (!_playback) {
        _playback = std::make_shared<AnimatorPlayback>(played, GetTransform());
        _playback->SetOverrides(overrideSet);
    }
    return _playback.get();
}

void Animator::Animate() {
    if (!Playback()) return;
    // This local copy keeps the playback alive until `Advance` returns, even if an event calls
    // `SetOverrideSet` and resets the member.
    const std::shared_ptr<AnimatorPlayback> playback = _playback;
    playback->Advance(updateMode == AnimatorUpdateMode::NORMAL ? Time::Delta() : Time::UnscaledDelta());
}

void Animator::WarnOnce(const char* kind, int id) {
    // Remembered ids keep a call that is repeated every frame from filling the log. Callers must
    // have a controller, since its path is read below.
    if (std::ranges::count(_warnedOf, id) > 0) return;
    _warnedOf.push_back(id);
    Log::Warning(fmt::format("{}: the controller {} has no {} {}", Path(), Controller()->Path(), kind, id));
}

}  // namespace engine
