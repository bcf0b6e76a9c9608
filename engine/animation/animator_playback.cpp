/*
 * Runs the state machine of each layer and turns it into weighted clips for the pose mixer. A
 * frame goes through `Advance`: each layer takes at most one transition, moves its states on in
 * time and hands their clips to the mixer, then the pose is written and the collected events are
 * raised. The layers share one list of parameters, so a trigger used up by one layer is gone for
 * the layers after it. Each layer keeps a stack of states with the current one last, and the other
 * methods rely on that stack never being empty.
 */
#include "engine/animation/animator_playback.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/system/log.h"

namespace engine {
namespace {

// Turns a count of rounds into seconds within the clip. At 2.25, a looping clip of 4 seconds gives
// 1 second, while one that does not loop stays at its end, 4 seconds.
float ClipTime(const AnimationClip& clip, double normalizedTime) {
    const double share = clip.IsLooping() ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
    return static_cast<float>(share) * clip.Length();
}

/// Calls the method on every component of the object that has it. False when none has.
bool CallMethod(const SceneObject& object, const std::string& name) {
    bool found = false;
    // By index, since a method may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        const MethodInfo* method = component.GetType().FindMethod(name);
        if (!method) continue;
        found = true;
        try {
            // An exception is logged and the loop goes on, so one failing component does not keep
            // the call from the others. The method still counts as found.
            method->Invoke(&component);
        } catch (...) {
            LogCurrentException(component);
        }
    }
    return found;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(Ref<AnimatorController> controller, Ref<Transform> root)
    : _controller(controller), _root(root), _layers(controller->Layers().size()), _mixer(root) {
    for (const AnimatorParameter& parameter : controller->Parameters()) _parameters.push_back(parameter.initial);
    // Needs the parameters and layers in place: it enters the first state of each layer, and
    // clears triggers even if their first value was 1.
    Rewind();
}

float* AnimatorPlayback::Parameter(int id) {
    const std::optional<int> index = _controller->ParameterIndex(id);
    // The list is not resized after construction, so the pointer can be kept while this playback
    // lives.
    return index ? &_parameters[*index] : nullptr;
}

bool AnimatorPlayback::Enter(int layer, int stateId, float fadeSeconds, float normalizedTime) {
    const NamedList<AnimatorState>& states = _controller->Layers()[layer].states;
    const auto state = std::ranges::find_if(states, [&](const auto& named) { return named.second.id == stateId; });
    if (state == states.end()) return false;
    EnterIndex(layer, static_cast<int>(state - states.begin()), fadeSeconds, normalizedTime);
    return true;
}

AnimatorStateInfo AnimatorPlayback::CurrentState(int layer) const {
    const Playing& current = _layers[layer].playing.back();
    const AnimatorState& state = StateOf(layer, current);
    // The length is in seconds at the state's own speed, without the parameter that `speedBy`
    // names. The time counts whole rounds too, so 2.5 is the middle of the third.
    return {state.id, BlendOf(state).Length() / state.speed, static_cast<float>(current.normalizedTime)};
}

Ref<AnimationClip> AnimatorPlayback::CurrentClip(int layer) const {
    return BlendOf(StateOf(layer, _layers[layer].playing.back())).Heavier();
}

void AnimatorPlayback::Rewind() {
    for (int layer = 0; HasLayer(layer); ++layer) {
        _layers[layer].weight = _layers[layer].shownWeight = Clamp01(_controller->Layers()[layer].weight);
        // A fade of 0 empties the stack first, which also ends any cross-fade under way.
        EnterIndex(layer, 0, 0, 0);
    }
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_controller->Parameters()[i].isTrigger) _parameters[i] = 0;
    }
}

void AnimatorPlayback::Advance(float seconds) {
    // All at once and before anything has moved, so that a late clip does not take some passing pose for the rest.
    if (!std::exchange(_bound, true)) {
        for (const Ref<AnimationClip>& clip : _controller->Clips()) {
            _mixer.Bind(_overrides ? _overrides->Resolve(clip) : clip);
        }
    }

    _dueEvents.clear();
    for (int layer = 0; HasLayer(layer); ++layer) {
        TakeTransition(layer);
        PlayOn(layer, seconds);
        Mix(layer);
    }
    _mixer.Write();
    // Comes last so that the receivers find the new pose in place, and so that one which enters
    // another state does not change a stack that `PlayOn` or `Mix` is walking.
    for (const DueEvent& due : _dueEvents) Raise(due.clip->Events()[due.index]);
}

const AnimatorState& AnimatorPlayback::StateOf(int layer, const Playing& playing) const {
    return _controller->Layers()[layer].states[playing.stateIndex].second;
}

AnimatorPlayback::Blend AnimatorPlayback::BlendOf(const AnimatorState& state) const {
    if (state.blend.empty()) return {};
    const float at = state.blendParameterIndex ? _parameters[*state.blendParameterIndex] : 0;
    // Needs the points sorted by `at`. With points at 0, 2 and 5, a parameter of 3 picks 2 and 5
    // and leans a third towards the second. Below the first point or from the last one on, both
    // clips are the same.
    const auto beyond = std::ranges::upper_bound(state.blend, at, {}, &AnimatorState::BlendPoint::at);
    const AnimatorState::BlendPoint& low = beyond == state.blend.begin() ? *beyond : *std::prev(beyond);
    const AnimatorState::BlendPoint& high = beyond == state.blend.end() ? low : *beyond;

    const auto resolve = [&](const Ref<AnimationClip>& clip) { return _overrides ? _overrides->Resolve(clip) : clip; };
    return {resolve(low.clip), resolve(high.clip), InverseLerp(low.at, high.at, at)};
}

void AnimatorPlayback::EnterIndex(int layer, int stateIndex, float fadeSeconds, float normalizedTime) {
    std::vector<Playing>& playing = _layers[layer].playing;
    const bool fades = fadeSeconds > 0;
    // Without a fade the new state covers everything at once, so nothing under it is kept. With
    // one it starts at a cover of 0 on top of the states that it will hide.
    if (!fades) playing.clear();
    playing.push_back({stateIndex, normalizedTime > 0 ? normalizedTime : 0, fades ? 0.0f : 1.0f, fadeSeconds});
}

bool AnimatorPlayback::TryTransition(int layer, const AnimatorTransition& transition) {
    // The time is not wrapped for loops, so an exit time of 1.5 waits for one and a half rounds.
    if (transition.exitTime && _layers[layer].playing.back().normalizedTime < *transition.exitTime) return false;
    if (!std::ranges::all_of(transition.conditions, [&](const auto& each) { return each.Holds(_parameters); })) {
        return false;
    }
    // Triggers are cleared only once all conditions hold. One that waits for another condition
    // stays set for a later frame.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (_controller->Parameters()[condition.parameterIndex].isTrigger) _parameters[condition.parameterIndex] = 0;
    }
    EnterIndex(layer, transition.stateIndex, transition.fade, 0);
    return true;
}

// Transitions from any state come before those of the current state, and within each list the
// first that is due wins.
void AnimatorPlayback::TakeTransition(int layer) {
    const Playing current = _layers[layer].playing.back();
    for (const AnimatorTransition& transition : _controller->Layers()[layer].transitions) {
        // A condition that stays true would start its state again in every frame.
        if (transition.stateIndex == current.stateIndex && !transition.usesTrigger) continue;
        if (TryTransition(layer, transition)) return;
    }
    for (const AnimatorTransition& transition : StateOf(layer, current).transitions) {
        if (TryTransition(layer, transition)) return;
    }
}

void AnimatorPlayback::PlayOn(int layer, float seconds) {
    auto& [weight, shownWeight, playing] = _layers[layer];
    const float weightFade = _controller->Layers()[layer].weightFade;
    // With a `weightFade` of 0.5, a frame of 0.1 seconds moves the shown weight by 0.2 at most.
    shownWeight = weightFade > 0 ? MoveTowards(shownWeight, weight, seconds / weightFade) : weight;

    for (Playing& each : playing) {
        const AnimatorState& state = StateOf(layer, each);
        const Blend blend = BlendOf(state);
        const float factor = state.speedParameterIndex ? std::max(_parameters[*state.speedParameterIndex], 0.0f) : 1;
        const float length = blend.Length();
        const double from = each.normalizedTime;
        // A state without length counts as played through, so an exit time of 1 lets it go on the
        // next frame.
        each.normalizedTime = length > 0 ? from + seconds * state.speed * factor / length : std::max(from, 1.0);
        // A cover below 1 occurs only with a fade above 0, so this does not divide by zero.
        if (each.cover < 1) each.cover = std::min(each.cover + seconds / each.fadeSeconds, 1.0f);

        const bool justEntered = std::exchange(each.justEntered, false);
        // Only the current state raises events, not those fading out. The test uses the wanted
        // weight, so a layer set to 0 falls silent at once even while its pose still fades.
        if (&each == &playing.back() && weight > 0 && blend.first) {
            CollectEvents(blend.Heavier(), from, each.normalizedTime, justEntered);
        }
    }

    // Drops what lies under the newest state that covers wholly: covers of 1, 1 and 0.4 lose the
    // first. There is always one to find, since the bottom state starts at 1 or is itself the one
    // kept here.
    const auto opaque =
        std::find_if(playing.rbegin(), playing.rend(), [](const Playing& each) { return each.cover == 1; });
    playing.erase(playing.begin(), std::prev(opaque.base()));
}

void AnimatorPlayback::CollectEvents(const Ref<AnimationClip>& clip, double from, double to, bool includeStart) {
    // However fast a loop runs, one frame raises the events of no more than this many of its rounds.
    constexpr int MOST_ROUNDS = 16;

    const std::span<const AnimationEvent> events = clip->Events();
    const bool loops = clip->IsLooping() && clip->Length() > 0;
    const double firstRound = loops ? std::floor(from) : 0;
    for (int round = 0; round < (loops ? MOST_ROUNDS : 1) && firstRound + round <= to; ++round) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const double moment = firstRound + round + InverseLerp(0, clip->Length(), events[i].time);
            // The start is left out and the end included, so an event on the border of two frames
            // is raised once; a state just entered also takes its start. For a loop going from 0.9
            // to 1.3, an event at a quarter of the clip falls due at 1.25, in the second round.
            if ((moment > from || (includeStart && moment == from)) && moment <= to) _dueEvents.push_back({clip, i});
        }
    }
}

void AnimatorPlayback::Mix(int layer) {
    const std::vector<Playing>& playing = _layers[layer].playing;
    float uncovered = _layers[layer].shownWeight;
    if (uncovered <= 0) return;

    // From the newest state down, each takes its cover of what is left. With a shown weight of 0.5
    // and covers of 1 and 0.25, the newest gets 0.125 and the older 0.375; the other half stays
    // with the layers before.
    for (auto each = playing.rbegin(); each != playing.rend(); ++each) {
        const float weight = uncovered * each->cover;
        uncovered -= weight;
        const auto [first, second, towardsSecond] = BlendOf(StateOf(layer, *each));
        // An empty state has still used up its share, so the layers before show through it.
        if (!first) continue;
        _mixer.Add(first, ClipTime(*first, each->normalizedTime), weight * (1 - towardsSecond));
        _mixer.Add(second, ClipTime(*second, each->normalizedTime), weight * towardsSecond);
    }
    _mixer.FinishLayer();
}

void AnimatorPlayback::Raise(const AnimationEvent& event) const {
    // Climbs from the target, past the root if need be, and stops at the first object that has the
    // method. A target that is not found leads straight to the warning.
    for (Ref<Transform> at = event.target.empty() ? _root : _root->Find(event.target); at; at = at->Parent()) {
        if (CallMethod(at->GetSceneObject(), event.method)) return;
    }
    Log::Warning(fmt::format("{}: nothing receives the clip event {}", _root->GetSceneObject().Path(), event.method));
}

}  // namespace engine
