/*
 * Decides whether a transition fires, by testing its conditions against the flow's parameters.
 * ShouldTrigger looks each parameter up by id, Holds picks the comparison from the parameter's
 * type, and the CheckCondition overloads apply the mode or pass it to Refuse. The transition
 * itself is not changed by this: the one effect on the flow is that a firing transition clears the
 * triggers it tested. ForceTrigger bypasses the conditions and compares only the target's id.
 */
#include "gameplay/flow/game_transition.h"

#include <fmt/format.h>

#include "engine/system/log.h"
#include "gameplay/flow/game_state.h"

namespace gameplay {

void Describe(EnumType<GameTransitionConditionMode>& type) {
    using enum GameTransitionConditionMode;
    type.Name("Tarvex.GameFlowNS.GameTransitionConditionMode")
        .Value("If", If)
        .Value("IfNot", IfNot)
        .Value("Greater", Greater)
        .Value("Less", Less)
        .Value("Equals", Equals)
        .Value("NotEquals", NotEquals);
}

void GameTransitionCondition::Describe(Type<GameTransitionCondition>& type) {
    type.Name("Tarvex.GameFlowNS.GameTransitionCondition")
        .Field("_parameterId", &GameTransitionCondition::_parameterId)
        .Field("_mode", &GameTransitionCondition::_mode)
        .Field("_threshold", &GameTransitionCondition::_threshold);
}

void GameTransition::Describe(Type<GameTransition>& type) {
    type.Name("Tarvex.GameFlowNS.GameTransition")
        .Base<GameFlowNode>()
        .Field("output", &GameTransition::output)
        .Field("_conditions", &GameTransition::_conditions);
}

bool GameTransition::ShouldTrigger(std::span<GameFlowParameter> parameters) const {
    // Without this check both loops would be skipped and a transition with no conditions would
    // fire at once.
    if (_conditions.empty()) return false;
    for (const GameTransitionCondition& condition : _conditions) {
        const GameFlowParameter* parameter = FindParameter(parameters, condition._parameterId);
        if (!parameter) {
            // A missing parameter is only warned about and does not block: the remaining
            // conditions decide.
            Log::Warning(fmt::format("[GameFlow] No parameter found with id {} for transition {}",
                                     condition._parameterId.value, Name()));
        } else if (!Holds(condition, *parameter)) {
            return false;
        }
    }
    // Triggers are cleared in a second pass, once the tests are over. Clearing them in the first
    // would lose a set trigger whenever a later condition failed.
    for (const GameTransitionCondition& condition : _conditions) {
        GameFlowParameter* parameter = FindParameter(parameters, condition._parameterId);
        if (parameter && parameter->GetType() == GameFlowParameterType::Trigger) parameter->SetValueBool(false);
    }
    return true;
}

bool GameTransition::Holds(const GameTransitionCondition& condition, const GameFlowParameter& parameter) const {
    using enum GameFlowParameterType;
    switch (parameter.GetType()) {
        case Float: return CheckCondition(parameter.ValueFloat(), condition._threshold, condition._mode);
        // The threshold is stored as a float for both kinds of number. Here 2.6 becomes 3, so a
        // value of 3 is not Greater but does pass Equals.
        case Int: return CheckCondition(parameter.ValueInt(), RoundToInt(condition._threshold), condition._mode);
        case Bool: return CheckCondition(parameter.ValueBool(), condition._mode);
        case Trigger: break;
    }
    return CheckCondition(parameter.ValueBool(), Mode::If);
}

bool GameTransition::CheckCondition(float value, float threshold, Mode mode) const {
    if (mode == Mode::Greater) return value > threshold;
    if (mode == Mode::Less) return value < threshold;
    // Equals and NotEquals end here too: a float can only be compared by order.
    return Refuse(mode, "a float");
}

bool GameTransition::CheckCondition(int value, int threshold, Mode mode) const {
    switch (mode) {
        case Mode::Greater: return value > threshold;
        case Mode::Less: return value < threshold;
        case Mode::Equals: return value == threshold;
        case Mode::NotEquals: return value != threshold;
        default: return Refuse(mode, "an int");
    }
}

bool GameTransition::CheckCondition(bool value, Mode mode) const {
    if (mode == Mode::If) return value;
    if (mode == Mode::IfNot) return !value;
    return Refuse(mode, "an bool");
}

bool GameTransition::Refuse(Mode mode, std::string_view kind) const {
    Log::Error(fmt::format("[GameFlow] Check for transition {} failed. {} is not a valid mode for {} condition.",
                           Name(), EnumName(mode), kind));
    return false;
}

// A transition without an output matches no id, so a forced change does not reach the warning in
// Target.
bool GameTransition::ForceTrigger(int stateId) const { return output && output->Id() == stateId; }

Ref<GameState> GameTransition::Target() const {
    if (!output) Log::Warning("[GameFlow] GameTransition " + Name() + " has no output GameState.");
    return output;
}

}  // namespace gameplay
