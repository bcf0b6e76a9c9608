#include "game/match/time_manager.h"

#include "game/match/game_data.h"

namespace game {

void Describe(EnumType<TimeManager::State>& type) {
    using enum TimeManager::State;
    type.Name("Game.Behaviour.TimeManager.State")
        .Value("PENDING", PENDING)
        .Value("RUNNING", RUNNING)
        .Value("COUNTDOWN", COUNTDOWN)
        .Value("OVER_TIME", OVER_TIME)
        .Value("OVER_TIME_COUNTDOWN", OVER_TIME_COUNTDOWN)
        .Value("ENDED", ENDED);
}

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Name("Game.Behaviour.TimeManager")
        .Inject("_inGameState", &TimeManager::_inGameState)
        .Inject("_gameData", &TimeManager::_gameData)
        .Inject("_timeEvent", &TimeManager::_timeEvent);
}

void TimeManager::OnCreated() { Listen(_inGameState, &TimeManager::OnStateChanged); }

void TimeManager::OnStateChanged(InGameState::StateEnum state) {
    using enum InGameState::StateEnum;
    if (state == INTRO) {
        // A timer that outlives its match must not report that match's end to the next.
        _state = State::PENDING;
        Report(State::PENDING, _gameData->gameDuration);
    } else if (state == PLAYING) {
        StartTimer();
    } else if (state == END_GAME) {
        StopTimer();
    }
}

void TimeManager::StartTimer() {
    StopTimer();
    _timerRoutine = StartRoutine(TimerRoutine());
}

Routine TimeManager::TimerRoutine() {
    co_await CountdownRoutine(_gameData->gameDuration, State::RUNNING, State::COUNTDOWN);
    if (_gameData->overtimeDuration > 0) {
        co_await CountdownRoutine(_gameData->overtimeDuration, State::OVER_TIME, State::OVER_TIME_COUNTDOWN);
    }
    Report(State::ENDED, 0);
    // A time-up topples only the weakest army, and the match goes on when rivals still stand. The nodes are gone by
    // then, so when nobody can fell a tower any more, another sudden death topples the next weakest, until the match
    // ends and stops this routine. Its first tick waits a second, in which a toppled tower has fallen.
    while (_gameData->overtimeDuration > 0) {
        for (float remaining = _gameData->overtimeDuration; remaining > 0;) {
            co_await WaitForSeconds(UPDATE_INTERVAL);
            remaining -= UPDATE_INTERVAL;
            Report(State::OVER_TIME_COUNTDOWN, remaining);
        }
        Report(State::ENDED, 0);
    }
}

Routine TimeManager::CountdownRoutine(float duration, State startState, State countdownState) {
    float remaining = duration;
    Report(startState, remaining);
    while (remaining > 0) {
        co_await WaitForSeconds(UPDATE_INTERVAL);
        remaining -= UPDATE_INTERVAL;
        Report(remaining <= _gameData->endCountdownSecs ? countdownState : startState, remaining);
    }
}

void TimeManager::Report(State state, float remaining) {
    UpdateState(state);
    _timeEvent->Trigger(_state, ChangedState(), remaining);
}

}  // namespace game
