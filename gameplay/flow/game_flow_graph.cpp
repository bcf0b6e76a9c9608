#include "gameplay/flow/game_flow_graph.h"

#include <fmt/format.h>

#include "engine/system/log.h"

namespace gameplay {

void GameFlowNode::Describe(Type<GameFlowNode>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlowNode").Base<IIdentifiable>().Field("id", &GameFlowNode::id);
}

std::vector<Ref<IIdentifiable>> GameFlowNode::GetIdentifiablesWithSameTypeFromGraph() const {
    if (!_graph) {
        Log::Error(
            fmt::format("[GameFlowNode] GetAllSameTypeIdentifiablesFromGraph failed, {} doesn't belong to a NodeGraph!",
                        ToString()));
        return {};
    }
    std::vector<Ref<IIdentifiable>> alike;
    for (const Ref<GameFlowNode>& node : _graph->Nodes()) {
        if (&node->GetType() == &GetType()) alike.emplace_back(node);
    }
    return alike;
}

std::string GameFlowNode::ToString() const {
    return fmt::format("[{} name={}, id={}]", GetType().ShortName(), Name(), id);
}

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
    if (_conditions.empty()) return false;
    for (const GameTransitionCondition& condition : _conditions) {
        const GameFlowParameter* parameter = FindParameter(parameters, condition._parameterId);
        if (!parameter) {
            Log::Warning(fmt::format("[GameFlow] No parameter found with id {} for transition {}",
                                     condition._parameterId.value, Name()));
        } else if (!Holds(condition, *parameter)) {
            return false;
        }
    }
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
        case Int: return CheckCondition(parameter.ValueInt(), RoundToInt(condition._threshold), condition._mode);
        case Bool: return CheckCondition(parameter.ValueBool(), condition._mode);
        case Trigger: break;
    }
    return CheckCondition(parameter.ValueBool(), Mode::If);
}

bool GameTransition::CheckCondition(float value, float threshold, Mode mode) const {
    if (mode == Mode::Greater) return value > threshold;
    if (mode == Mode::Less) return value < threshold;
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

bool GameTransition::ForceTrigger(int stateId) const { return output && output->Id() == stateId; }

Ref<GameState> GameTransition::Target() const {
    if (!output) Log::Warning("[GameFlow] GameTransition " + Name() + " has no output GameState.");
    return output;
}

void GameState::Describe(Type<GameState>& type) {
    type.Name("Tarvex.GameFlowNS.GameState").Base<GameFlowNode>().Field("output", &GameState::output);
}

Ref<GameState> GameState::GetNextState(std::span<GameFlowParameter> parameters) const {
    for (const Ref<GameTransition>& transition : output) {
        if (transition->ShouldTrigger(parameters)) return transition->Target();
    }
    return {};
}

Ref<GameState> GameState::ForceNextState(int stateId) const {
    for (const Ref<GameTransition>& transition : output) {
        if (transition->ForceTrigger(stateId)) return transition->Target();
    }
    return {};
}

void EntryNode::Describe(Type<EntryNode>& type) {
    type.Name("Tarvex.GameFlowNS.EntryNode").Field("output", &EntryNode::output);
}

void GameFlowGraph::Describe(Type<GameFlowGraph>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlowGraph")
        .Field("entry", &GameFlowGraph::entry)
        .Field("nodes", &GameFlowGraph::nodes);
}

void GameFlowGraph::OnLoaded() {
    for (const Ref<GameFlowNode>& node : nodes) node->_graph = this;
}

}  // namespace gameplay
