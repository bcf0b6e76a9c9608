/*
 * Holds the match's current state and tells the listeners when it changes.
 */
#include "game/match/in_game_state.h"

#include "core/services/dependency.h"

namespace game {

// Nothing derives these names from the enum, so a new state needs its own line here.
void Describe(EnumType<InGameState::StateEnum>& type) {
    using enum InGameState::StateEnum;
    type.Name("Data.Game.InGameState+StateEnum")
        .Value("IDLE", IDLE)
        .Value("MATCHMAKING", MATCHMAKING)
        .Value("INTRO", INTRO)
        .Value("CAM_INTRO_SWITCH", CAM_INTRO_SWITCH)
        .Value("PLAYING", PLAYING)
        .Value("END_GAME", END_GAME)
        .Value("END_GAME_COMPLETED", END_GAME_COMPLETED);
}

void InGameState::Describe(Type<InGameState>& type) {
    type.Name("Data.Game.InGameState").Mark(Dependency{}).Field("_stateEnum", &InGameState::_stateEnum);
}

void InGameState::SetState(StateEnum state) {
    // The new state is stored before the listeners run, so `State()` already agrees with what they
    // are told. Setting the same state again is silent. After a nested change, the remaining
    // listeners still receive the older `state`, while `State()` returns the newer one.
    if (std::exchange(_stateEnum, state) != state) _ludexAction.Invoke(state);
}

}  // namespace game
