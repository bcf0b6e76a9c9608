#pragma once

#include <memory>
#include <typeindex>

#include "engine/system/error.h"
#include "game/layer.h"

namespace game {

/// Drives one object, which owns the machine, through states that choose their own successors.
template <class T>
class StateMachine {
public:
    class IState;
    /// Shared, so that a state which is replaced in the middle of its own step lives to the end of it.
    using StatePtr = std::shared_ptr<IState>;

    class IState {
    public:
        virtual ~IState() = default;

        virtual std::type_index GetStateType() const { return typeid(*this); }
        virtual void Initialize(T& controlled) = 0;
        virtual void Enter() = 0;
        /// The next state, or none to stay. A state that gives itself is left and entered again.
        virtual StatePtr UpdateState(float deltaTime) = 0;
        virtual void LateUpdateState(float deltaTime) = 0;
        virtual void Exit() = 0;
    };

    /// For a state that is a member of the controlled object. Copies of this pointer count nothing.
    static StatePtr Unowned(IState& state) { return StatePtr(StatePtr(), &state); }

    explicit StateMachine(T& controlled) : _controlled(controlled) {}

    void SetStateForce(StatePtr state) { SetState(std::move(state)); }

    void Update(float deltaTime) {
        const StatePtr running = _currentState;
        if (!running) return;
        if (StatePtr next = running->UpdateState(deltaTime)) SetState(std::move(next));
    }

    void LateUpdate(float deltaTime) {
        if (const StatePtr running = _currentState) running->LateUpdateState(deltaTime);
    }

    /// Throws before the first state is set.
    std::type_index CurrentState() const {
        if (!_currentState) throw InvalidOperationError("The state machine has no state yet");
        return _currentState->GetStateType();
    }

    template <class State>
    bool IsIn() const {
        return _currentState && _currentState->GetStateType() == typeid(State);
    }

private:
    void SetState(StatePtr state) {
        if (const StatePtr leaving = _currentState) leaving->Exit();
        _currentState = state;
        state->Initialize(_controlled);
        state->Enter();
    }

    T& _controlled;
    StatePtr _currentState;
};

}  // namespace game
