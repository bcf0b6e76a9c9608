/*
 * Names and identifies the flow's parameters. A parameter stores no id: it is hashed from the name
 * at each call, and content may refer to it by either.
 */
#include "gameplay/flow/game_flow_parameter.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/math/name_hash.h"

void engine::ValueCodec<gameplay::GameFlowParameterId>::Read(gameplay::GameFlowParameterId& id, const JsonValue& json,
                                                             ValueReader&) {
    // Text goes through the same hash as `GameFlowParameter::Id`, so a name written in content
    // yields that parameter's id. Anything else is read as the id itself.
    id.value = json.IsText() ? NameHash(json.AsText()) : FromJson<int>(json);
}

namespace gameplay {

namespace {

struct ParameterEvents {
    Event<int, int> nameChanged;
};

}  // namespace

void Describe(EnumType<GameFlowParameterType>& type) {
    using enum GameFlowParameterType;
    type.Name("Tarvex.GameFlowNS.GameFlowParameterType")
        .Value("Float", Float)
        .Value("Int", Int)
        .Value("Bool", Bool)
        .Value("Trigger", Trigger);
}

void GameFlowParameter::Describe(Type<GameFlowParameter>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlowParameter")
        .Field("_name", &GameFlowParameter::_name)
        .Field("_type", &GameFlowParameter::_type)
        .Field("_valueFloat", &GameFlowParameter::_valueFloat)
        .Field("_valueInt", &GameFlowParameter::_valueInt)
        .Field("_valueBool", &GameFlowParameter::_valueBool);
}

// One event serves all parameters; the two ids it passes tell a listener which one was renamed.
Event<int, int>& GameFlowParameter::OnNameChanged() { return Engine::Slot<ParameterEvents>().nameChanged; }

int GameFlowParameter::Id() const { return NameHash(_name); }

void GameFlowParameter::SetName(std::string name) {
    // Must be read before the name is replaced, since the id follows from it.
    const int oldId = Id();
    _name = std::move(name);
    OnNameChanged().Invoke(oldId, Id());
}

std::string GameFlowParameter::ToString() const {
    return fmt::format("[GameFlowParameter name={}, id={}]", _name, Id());
}

GameFlowParameter* FindParameter(std::span<GameFlowParameter> parameters, int id) {
    const auto found = std::ranges::find(parameters, id, &GameFlowParameter::Id);
    // Points into the caller's own storage, so it is valid only as long as that is.
    return found == parameters.end() ? nullptr : &*found;
}

}  // namespace gameplay
