/*
 * Checks a state machine read from data and links its names to indices, so that playing it needs
 * no lookup by text. Loading reads the parameters first, then goes through each layer, linking its
 * states and the transitions of the states and of the layer. Conditions are parsed from text and
 * later tested against a span of parameter values. Errors carry the layer and the field where they
 * arose.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/math/name_hash.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

Test ReadTest(const std::string& sign) {
    if (sign == "==") return Test::EQUAL;
    if (sign == "!=") return Test::NOT_EQUAL;
    if (sign == "<") return Test::LESS;
    if (sign == ">") return Test::GREATER;
    throw FormatError("expected ==, !=, < or >, not " + sign);
}

// Whatever its kind, a parameter is held as a float: true starts at 1, false and a trigger at 0.
// The trigger's flag is what later marks the transitions that use it.
AnimatorParameter ReadParameter(const std::string& name, const JsonValue& json) {
    if (json.IsNumber()) return {NameHash(name), json.AsFloat()};
    if (json.IsBool()) return {NameHash(name), json.AsBool() ? 1.0f : 0.0f};
    if (json == JsonValue("trigger")) return {NameHash(name), 0, true};
    throw FormatError("parameters." + name + ": expected a number, true, false or \"trigger\"");
}

}  // namespace

bool AnimatorCondition::Holds(std::span<const float> parameters) const {
    // The span must have the order of `_parameters`, since the index was taken from there, and the
    // index is not checked.
    const float present = parameters[parameterIndex];
    switch (test) {
        // Equality is exact, without a tolerance for rounding.
        case Test::EQUAL: return present == value;
        case Test::NOT_EQUAL: return present != value;
        case Test::LESS: return present < value;
        case Test::GREATER: return present > value;
    }
    return false;
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Name("AnimatorTransition")
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exitTime", &AnimatorTransition::exitTime, AtLeast{0, "a time cannot be negative"})
        .Field("fade", &AnimatorTransition::fade, AtLeast{0, "a time cannot be negative"});
}

void AnimatorState::BlendPoint::Describe(Type<BlendPoint>& type) {
    type.Name("AnimatorState+BlendPoint").Field("at", &BlendPoint::at).Field("clip", &BlendPoint::clip);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Name("AnimatorState")
        .Field("clip", &AnimatorState::clip)
        .Field("blend", &AnimatorState::blend)
        .Field("blendBy", &AnimatorState::blendBy)
        .Field("speed", &AnimatorState::speed)
        .Field("speedBy", &AnimatorState::speedBy)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorControllerLayer::Describe(Type<AnimatorControllerLayer>& type) {
    type.Name("AnimatorControllerLayer")
        .Field("weight", &AnimatorControllerLayer::weight, AtLeast{0, "a weight lies between 0 and 1"},
               AtMost{1, "a weight lies between 0 and 1"})
        .Field("weightFade", &AnimatorControllerLayer::weightFade, AtLeast{0, "a time cannot be negative"})
        .Field("states", &AnimatorControllerLayer::states)
        .Field("transitions", &AnimatorControllerLayer::transitions);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Name("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
}

// The result is the position in declaration order, and is empty for an unknown id.
std::optional<int> AnimatorController::ParameterIndex(int id) const {
    const auto found = std::ranges::find(_parameters, id, &AnimatorParameter::id);
    if (found == _parameters.end()) return {};
    return static_cast<int>(found - _parameters.begin());
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    const auto add = [&](const Ref<AnimationClip>& clip) {
        // Unset clips are left out, and each clip is listed once, in the order of first use. After
        // loading, a state's single clip is also in its blend, so it comes by here twice.
        if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(clip);
    };
    for (const AnimatorControllerLayer& layer : layers) {
        for (const auto& [name, state] : layer.states) {
            // An override set that is loaded together with this controller may ask before `OnLoaded`.
            add(state.clip);
            for (const AnimatorState::BlendPoint& point : state.blend) add(point.clip);
        }
    }
    return clips;
}

void AnimatorController::OnLoaded() {
    // Parameters must be read before the layers, because linking looks them up by hash.
    for (const auto& [name, json] : parameters) _parameters.push_back(ReadParameter(name, json));

    for (std::size_t index = 0; index < layers.size(); ++index) {
        AnimatorControllerLayer& layer = layers[index];
        // Declared outside the `try` and updated on the way, so that the handler can name the
        // place, as in "layers.0.states.Run: ...".
        std::string field = "states";
        try {
            if (layer.states.empty()) throw FormatError("a layer needs a state");
            for (auto& [name, state] : layer.states) {
                field = "states." + name;
                state.id = NameHash(name);
                Link(state);
                // The target state may come later in the layer and not be linked yet; only its
                // name and position are needed here.
                for (AnimatorTransition& transition : state.transitions) Link(transition, layer);
            }
            field = "transitions";
            for (AnimatorTransition& transition : layer.transitions) Link(transition, layer);
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("layers.{}.{}: {}", index, field, error.what()));
        }
    }
}

int AnimatorController::RequireParameter(std::string_view name) const {
    const std::optional<int> index = ParameterIndex(NameHash(name));
    if (!index) throw FormatError(fmt::format("there is no parameter \"{}\"", name));
    return *index;
}

AnimatorCondition AnimatorController::ParseCondition(const std::string& text) const {
    std::istringstream words(text);
    std::string name, sign, number, more;
    // Words are split at white space, so "speed > 0.5" gives three, while "speed>0.5" is one word
    // and is looked up whole as a parameter's name. Words that are not there stay empty.
    words >> name >> sign >> number >> more;

    // A fourth word means that two conditions were written without && between them.
    if (!more.empty()) throw FormatError("expected && before " + more);
    if (!sign.empty()) return {RequireParameter(name), ReadTest(sign), JsonValue::Parse(number).AsFloat()};
    // A bare name tests for "not equal" and a leading ! for "equal", both against the condition's
    // default value.
    if (name.starts_with('!')) return {RequireParameter(name.substr(1)), Test::EQUAL};
    return {RequireParameter(name), Test::NOT_EQUAL};
}

void AnimatorController::Link(AnimatorState& state) const {
    if (state.speed <= 0) throw FormatError("speed must be above 0");
    if (!state.speedBy.empty()) state.speedParameterIndex = RequireParameter(state.speedBy);

    if (state.blend.empty()) {
        // A single clip becomes a blend of one point at 0, so that `blend` lists the clips of
        // either form. A state with neither stays empty and is accepted.
        if (state.clip) state.blend.push_back({0, state.clip});
        return;
    }
    if (state.clip) throw FormatError("a state has a clip or a blend, not both");
    if (std::ranges::any_of(state.blend, [](const auto& point) { return !point.clip; })) {
        throw FormatError("every point of a blend needs a clip");
    }
    // A real blend must name a parameter that exists, even if it has only one point.
    state.blendParameterIndex = RequireParameter(state.blendBy);
    // The points end up in rising order of `at`, however the data lists them; equal ones keep
    // their order.
    std::ranges::stable_sort(state.blend, {}, &AnimatorState::BlendPoint::at);
}

void AnimatorController::Link(AnimatorTransition& transition, const AnimatorControllerLayer& layer) const {
    const auto state =
        std::ranges::find_if(layer.states, [&](const auto& named) { return named.first == transition.to; });
    if (state == layer.states.end()) throw FormatError(fmt::format("there is no state \"{}\"", transition.to));
    // The index counts within this layer's states, so a transition cannot lead to another layer.
    transition.stateIndex = static_cast<int>(state - layer.states.begin());

    constexpr std::string_view AND = "&&";
    for (std::size_t start = 0; start < transition.when.size();) {
        // `find` gives `npos` after the last &&, and `min` turns that into the end of the text.
        // For "speed > 1 && !hurt" the parts are 0 to 10 and 12 to 18; `start` then becomes 20 and
        // the loop ends. Spaces around a part do no harm, since the parser skips them.
        const std::size_t end = std::min(transition.when.find(AND, start), transition.when.size());
        const AnimatorCondition condition = ParseCondition(transition.when.substr(start, end - start));
        transition.conditions.push_back(condition);
        // One trigger among the conditions is enough to mark the whole transition.
        transition.usesTrigger |= _parameters[condition.parameterIndex].isTrigger;
        start = end + AND.size();
    }
    // A transition with neither a condition nor an exit time would have nothing to wait for, so it
    // gets an exit time of 1.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
}

}  // namespace engine
