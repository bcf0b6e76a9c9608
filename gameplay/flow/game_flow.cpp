/*
 * Keeps one current state and moves it along the graph's transitions. `Init` indexes states and
 * parameters by id and picks the entry state, and `OnStarted` enables it. Setters write a
 * parameter and raise `_shouldCheckSetState`; `LateUpdate` then follows the transitions that fire.
 * Both this path and a forced `SetState` end in `MoveTo`, the one place where a running flow
 * changes state and tells the listeners.
 */
#include "gameplay/flow/game_flow.h"

#include <fmt/format.h>

#include <set>

#include "engine/system/log.h"

namespace gameplay {

using enum GameFlowParameterType;

namespace {

// A type of its own, so that the engine slot asked for by this type holds just these handlers.
struct StateChangeHandlers : Event<Ref<GameState>, Ref<GameState>> {};

// Returns false so that a caller can log and give up in one `return`.
bool Fail(std::string_view reason) {
    Log::Error(fmt::format("[GameFlow] SetState failed, {}", reason));
    return false;
}

}  // namespace

void GameStateData::Describe(Type<GameStateData>& type) {
    type.Name("Tarvex.GameFlowNS.GameStateData")
        .Field("gameState", &GameStateData::gameState)
        .Field("onEnable", &GameStateData::onEnable)
        .Field("onDisable", &GameStateData::onDisable);
}

void GameFlowEvents::AddOnGameStateChanged(const Handler& handler) {
    // Removing first is what keeps a handler that is added twice from being called twice.
    RemoveOnGameStateChanged(handler);
    Engine::Slot<StateChangeHandlers>().AddListener(handler);
}

void GameFlowEvents::RemoveOnGameStateChanged(const Handler& handler) {
    Engine::Slot<StateChangeHandlers>().RemoveListener(handler);
}

void GameFlowEvents::TriggerOnGameStateChangedEvent(Ref<GameState> current, Ref<GameState> previous) {
    Engine::Slot<StateChangeHandlers>().Invoke(current, previous);
}

void GameFlow::Describe(Type<GameFlow>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlow")
        .Base<LudexSingleton>()
        .Base<IService>()
        .Field("_graph", &GameFlow::_graph)
        .Field("_gameStateData", &GameFlow::_gameStateData)
        .Field("_entryState", &GameFlow::_entryState)
        .Field("_parameters", &GameFlow::_parameters);
}

// Reads as `(_entryState || !_graph) ? _entryState : _graph->EntryState()`: a state that was set
// wins, and without a graph the result is null when none was set.
Ref<GameState> GameFlow::EntryState() const { return _entryState || !_graph ? _entryState : _graph->EntryState(); }

ServiceStatus GameFlow::Init() {
    // Ids left from an earlier call would make the `emplace` below fail and throw.
    _stateIdToState.clear();
    for (std::size_t i = 0; i < _gameStateData.size(); ++i) {
        const GameStateData& data = _gameStateData[i];
        if (!data.gameState) {
            Log::Error(fmt::format("[GameFlow] Missing State in GameStateData index {}", i));
            continue;
        }
        // The lambda holds its own copy of the event, so it does not depend on the entry in
        // `_gameStateData`, which `PruneGameStates` may move.
        data.gameState->onEnable.AddListener({this, [event = data.onEnable](GameFlow&) { event.Invoke(); }});
        data.gameState->onDisable.AddListener({this, [event = data.onDisable](GameFlow&) { event.Invoke(); }});
        if (!_stateIdToState.emplace(data.gameState->Id(), data.gameState).second) {
            throw ArgumentError("Another state has the id of " + data.gameState->ToString());
        }
    }
    std::set<int> ids;
    for (const GameFlowParameter& parameter : _parameters) {
        // A parameter's id is the hash of its name, so this throws for two equal names as well as
        // for two names whose hashes collide.
        if (!ids.insert(parameter.Id()).second)
            throw ArgumentError("Another parameter has the id of " + parameter.ToString());
    }
    // Until the first move, previous and current are the same state. With no state data there is
    // no current state, and each `SetState` that looks for one fails.
    if (!_gameStateData.empty()) _currentState = _previousState = EntryState();
    return ServiceStatus::SUCCESS;
}

void GameFlow::OnStarted() {
    // Entering the first state runs its enable listeners but not the state change event, which
    // only `MoveTo` triggers.
    if (_currentState) _currentState->Enable();
}

void GameFlow::LateUpdate() {
    // The flag is cleared before the move, so a parameter that a listener sets during it raises
    // the flag again for the next `LateUpdate`.
    if (std::exchange(_shouldCheckSetState, false)) SetState();
}

bool GameFlow::HasCurrentState() const { return _currentState || Fail("_currentState is null!"); }

bool GameFlow::SetState() {
    bool moved = false;
    // Each move runs listeners that may set parameters, and the next round already sees them. With
    // transitions 1 to 2 and 2 to 3 both firing, one call goes from 1 to 3, passing through the
    // enable and disable of 2. It ends when no transition fires or one leads back to the current
    // state, and still returns true if an earlier round moved.
    while (HasCurrentState()) {
        const Ref<GameState> next = _currentState->GetNextState(_parameters);
        if (!next || !MoveTo(next)) break;
        moved = true;
    }
    return moved;
}

bool GameFlow::SetState(int stateId) {
    if (!HasCurrentState()) return false;
    if (const Ref<GameState> next = _currentState->ForceNextState(stateId)) return MoveTo(next);
    // `MoveTo` refuses the current state, so this only logs that the flow is already there. The
    // lookup after it serves just to tell an unknown id from a known state that no transition
    // reaches: from state 1, asking for 2 without such a transition gives the second message.
    if (stateId == _currentState->Id()) return MoveTo(_currentState);
    const auto known = _stateIdToState.find(stateId);
    if (known == _stateIdToState.end()) return Fail(fmt::format("no state found for id {}", stateId));
    return Fail("no transition found from states " + _currentState->Name() + " to " + known->second->Name());
}

bool GameFlow::SetState(const Ref<GameState>& state) {
    return state ? SetState(state->Id()) : Fail("provided state is null!");
}

// The order is what listeners see: during `Disable` the old state is both current and previous,
// during `Enable` the new one is current, and the change event comes last, when both are settled.
bool GameFlow::MoveTo(const Ref<GameState>& next) {
    if (next == _currentState) return Fail("already in state " + next->Name() + "!");
    _previousState = _currentState;
    _currentState->Disable();
    _currentState = next;
    _currentState->Enable();
    GameFlowEvents::TriggerOnGameStateChangedEvent(_currentState, _previousState);
    return true;
}

GameFlowParameter* GameFlow::Find(Key key, GameFlowParameterType type, std::string_view operation) {
    for (GameFlowParameter& parameter : _parameters) {
        // The type must match too, so a float is not found when asked for as an int. Keys are
        // equal only if they hold the same kind, so an id is never compared with a name.
        if (parameter.GetType() == type && (key == Key(parameter.Id()) || key == Key(parameter.Name())))
            return &parameter;
    }
    // Indexed by the enum's value, so the order must follow `GameFlowParameterType`.
    static constexpr std::array KINDS{"float", "int", "bool", "trigger"};
    Log::Warning(fmt::format("[GameFlow] {} failed, no {} parameter found with the {} {}", operation,
                             KINDS[static_cast<std::size_t>(type)], std::holds_alternative<int>(key) ? "id" : "name",
                             std::visit([](auto value) { return fmt::to_string(value); }, key)));
    return nullptr;
}

GameFlowParameter* GameFlow::FindToSet(Key key, GameFlowParameterType type, std::string_view operation) {
    GameFlowParameter* parameter = Find(key, type, operation);
    // Raised for any parameter found, even if the caller then writes the value it already has. An
    // unknown key causes no check.
    if (parameter) _shouldCheckSetState = true;
    return parameter;
}

float GameFlow::GetFloat(Key key) {
    const GameFlowParameter* parameter = Find(key, Float, "GetFloat");
    // A missing parameter reads as 0, as in `GetInt`, or as false in `GetBool`; only the logged
    // warning tells it from a real 0.
    return parameter ? parameter->ValueFloat() : 0;
}

int GameFlow::GetInt(Key key) {
    const GameFlowParameter* parameter = Find(key, Int, "GetInt");
    return parameter ? parameter->ValueInt() : 0;
}

bool GameFlow::GetBool(Key key) {
    const GameFlowParameter* parameter = Find(key, Bool, "GetBool");
    return parameter && parameter->ValueBool();
}

void GameFlow::SetFloat(Key key, float value) {
    if (GameFlowParameter* parameter = FindToSet(key, Float, "SetFloat")) parameter->SetValueFloat(value);
}

void GameFlow::SetInt(Key key, int value) {
    if (GameFlowParameter* parameter = FindToSet(key, Int, "SetInt")) parameter->SetValueInt(value);
}

void GameFlow::SetBool(Key key, bool value) {
    if (GameFlowParameter* parameter = FindToSet(key, Bool, "SetBool")) parameter->SetValueBool(value);
}

void GameFlow::SetTrigger(Key key) {
    if (GameFlowParameter* parameter = FindToSet(key, Trigger, "SetTrigger")) parameter->SetValueBool(true);
}

void GameFlow::ResetTrigger(Key key) {
    // Uses `Find` rather than `FindToSet`, so clearing a trigger does not ask for a check of the
    // transitions.
    if (GameFlowParameter* parameter = Find(key, Trigger, "SetTrigger")) parameter->SetValueBool(false);
}

int GameFlow::GetParameterId(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &GameFlowParameter::Name);
    if (found != _parameters.end()) return found->Id();
    Log::Error(fmt::format("[GameFlow] GetParameterId failed, no parameter found with the name {}", name));
    return -1;
}

Ref<GameState> GameFlow::FindState(int stateId, std::string_view operation) const {
    // Knows only the states that `Init` has indexed, so adding or removing a listener before then
    // logs an error and does nothing.
    if (_stateIdToState.contains(stateId)) return _stateIdToState.at(stateId);
    Log::Error(fmt::format("[GameFlow] {} failed, no state found for id {}", operation, stateId));
    return {};
}

void GameFlow::AddOnEnableStateListener(int stateId, const Callback<>& listener) {
    if (const auto state = FindState(stateId, "AddOnEnableStateListener")) state->onEnable.AddListener(listener);
}

void GameFlow::RemoveOnEnableStateListener(int stateId, const Callback<>& listener) {
    if (const auto state = FindState(stateId, "RemoveOnEnableStateListener")) state->onEnable.RemoveListener(listener);
}

void GameFlow::AddOnDisableStateListener(int stateId, const Callback<>& listener) {
    if (const auto state = FindState(stateId, "AddOnDisableStateListener")) state->onDisable.AddListener(listener);
}

void GameFlow::RemoveOnDisableStateListener(int stateId, const Callback<>& listener) {
    if (const auto state = FindState(stateId, "RemoveOnDisableStateListener"))
        state->onDisable.RemoveListener(listener);
}

void GameFlow::PruneGameStates() {
    // `Init` skips these entries anyway, so dropping them does not change how the flow runs.
    std::erase_if(_gameStateData, [](const GameStateData& data) { return !data.gameState; });
}

}  // namespace gameplay
