/*
 * Plays out a matchmaking that involves no other people. The level-loaded event seats the player
 * at once and starts a routine, which announces the remaining seats at a fixed interval and then
 * hands over to InGameManager by setting INTRO.
 */
#include "game/match/fake_match_maker.h"

#include "game/level/level_manager.h"
#include "game/match/game_data.h"
#include "game/match/in_game_state.h"

namespace game {

void FakeMatchMaker::Describe(Type<FakeMatchMaker>& type) {
    type.Name("Game.Behaviour.FakeMatchMaker")
        .Inject("_gameData", &FakeMatchMaker::_gameData)
        .Inject("_inGameState", &FakeMatchMaker::_inGameState)
        .Inject("_levelLoadedEvent", &FakeMatchMaker::_levelLoadedEvent)
        .Inject("_playerJoinedEvent", &FakeMatchMaker::_playerJoinedEvent)
        .Inject("_matchmakingCompletedEvent", &FakeMatchMaker::_matchmakingCompletedEvent);
}

void FakeMatchMaker::OnCreated() { Listen(_levelLoadedEvent, &FakeMatchMaker::OnLevelLoaded); }

void FakeMatchMaker::OnLevelLoaded() {
    _playerJoinedEvent->Trigger();  // the player's own seat
    StartRoutine(JoinRoutine());
}

Routine FakeMatchMaker::JoinRoutine() {
    co_await WaitForSeconds(_gameData->playerJoinInterval);
    // Counts from 1 because OnLevelLoaded has announced the player's seat. With 4 seats and 0.5 s,
    // the others join at 0.5, 1.0 and 1.5 s, and matchmaking completes at 2.0 s. With 1 seat the
    // loop is skipped.
    for (int taken = 1; taken < _gameData->seats; ++taken) {
        _playerJoinedEvent->Trigger();
        co_await WaitForSeconds(_gameData->playerJoinInterval);
    }
    _matchmakingCompletedEvent->Trigger();
    _inGameState->SetState(InGameState::StateEnum::INTRO);
}

}  // namespace game
