#pragma once

#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "core/services/service.h"
#include "core/toolkit/singleton.h"
#include "engine/types/bindable_event.h"
#include "gameplay/flow/game_flow_graph.h"
#include "gameplay/flow/game_flow_ids.h"
#include "gameplay/flow/game_state.h"

namespace gameplay {

/// What the scene does when a state is entered and left.
struct GameStateData {
    static void Describe(Type<GameStateData>& type);

    std::string Name() const { return gameState ? gameState->Name() : "EmptyState"; }

    Ref<GameState> gameState;
    BindableEvent<> onEnable;
    BindableEvent<> onDisable;
};

/// Tells whoever asks when the flow has gone from one state to another.
struct GameFlowEvents {
    /// (current, previous)
    using Handler = Callback<Ref<GameState>, Ref<GameState>>;

    /// A handler is held once, however often it is added. Entering the first state is no change.
    static void AddOnGameStateChanged(const Handler& handler);
    static void RemoveOnGameStateChanged(const Handler& handler);
    static void TriggerOnGameStateChangedEvent(Ref<GameState> current, Ref<GameState> previous);
};

/// Runs the screen flow. Late in a frame in which a parameter was set, it follows the transitions that fire.
/// A call that fails is logged and changes nothing.
class GameFlow : public LudexSingleton<GameFlow>, public IService {
public:
    /// A parameter's id or its name.
    using Key = std::variant<int, std::string_view>;

    static void Describe(Type<GameFlow>& type);

    ServiceStatus Init() override;
    void Reset() override {}

    const Ref<GameFlowGraph>& Graph() const { return _graph; }
    const std::vector<GameFlowParameter>& Parameters() const { return _parameters; }
    /// The graph's, unless another was set.
    Ref<GameState> EntryState() const;
    void SetEntryState(const Ref<GameState>& state) { _entryState = state; }
    const Ref<GameState>& CurrentState() const { return _currentState; }
    const Ref<GameState>& PreviousState() const { return _previousState; }

    /// Follows transitions for as long as one fires. True if it moved.
    bool SetState();
    /// Moves there whatever the conditions say, if a transition of the current state leads there.
    bool SetState(int stateId);
    bool SetState(const Ref<GameState>& state);

    float GetFloat(Key key);
    int GetInt(Key key);
    bool GetBool(Key key);
    void SetFloat(Key key, float value);
    void SetInt(Key key, int value);
    void SetBool(Key key, bool value);
    void SetTrigger(Key key);
    void ResetTrigger(Key key);
    /// -1 for an unknown name.
    int GetParameterId(std::string_view name) const;

    void AddOnEnableStateListener(int stateId, const Callback<>& listener);
    void RemoveOnEnableStateListener(int stateId, const Callback<>& listener);
    void AddOnDisableStateListener(int stateId, const Callback<>& listener);
    void RemoveOnDisableStateListener(int stateId, const Callback<>& listener);

    /// Drops the entries that name no state.
    void PruneGameStates();

protected:
    void OnStarted() override;

private:
    void LateUpdate() override;

    bool HasCurrentState() const;
    bool MoveTo(const Ref<GameState>& next);
    Ref<GameState> FindState(int stateId, std::string_view operation) const;
    GameFlowParameter* Find(Key key, GameFlowParameterType type, std::string_view operation);
    GameFlowParameter* FindToSet(Key key, GameFlowParameterType type, std::string_view operation);

    Ref<GameFlowGraph> _graph;
    std::vector<GameStateData> _gameStateData;
    Ref<GameState> _entryState;
    std::vector<GameFlowParameter> _parameters;

    Ref<GameState> _currentState;
    Ref<GameState> _previousState;
    std::map<int, Ref<GameState>> _stateIdToState;
    bool _shouldCheckSetState = false;
};

}  // namespace gameplay
