/*
 * Picks the state that follows this one by asking the outgoing transitions in list order, either
 * by their conditions or by a wanted id.
 */
#include "gameplay/flow/game_state.h"

#include "gameplay/flow/game_transition.h"

namespace gameplay {

void GameState::Describe(Type<GameState>& type) {
    type.Name("Tarvex.GameFlowNS.GameState").Base<GameFlowNode>().Field("output", &GameState::output);
}

Ref<GameState> GameState::GetNextState(std::span<GameFlowParameter> parameters) const {
    for (const Ref<GameTransition>& transition : output) {
        // A transition that fires without a target still ends the search, with a null result.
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

}  // namespace gameplay
