#pragma once

#include "engine/scene/component.h"
#include "game/match/in_game_state.h"
#include "gameplay/events/game_event.h"

namespace game {

struct GameData;
struct TimeEvent;

/// Counts the regular time and then the sudden death down while the match is played, and reports every second. While a
/// time-up leaves the match undecided, another sudden death follows.
class TimeManager : public Component {
public:
    enum class State { PENDING, RUNNING, COUNTDOWN, OVER_TIME, OVER_TIME_COUNTDOWN, ENDED };

    static constexpr float UPDATE_INTERVAL = 1;

    static void Describe(Type<TimeManager>& type);

    /// From the full time, also when it is running.
    void StartTimer();
    void StopTimer() { _timerRoutine.Stop(); }
    bool ChangedState() const { return _state != _prevState; }
    void UpdateState(State state) { _prevState = std::exchange(_state, state); }

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    Routine TimerRoutine();
    Routine CountdownRoutine(float duration, State startState, State countdownState);
    void Report(State state, float remaining);

    Ref<InGameState> _inGameState;
    Ref<GameData> _gameData;
    Ref<TimeEvent> _timeEvent;

    State _state = State::PENDING;
    State _prevState = State::PENDING;
    RoutineHandle _timerRoutine;
};

void Describe(EnumType<TimeManager::State>& type);

/// (state, whether it differs from the last one, remaining seconds)
struct TimeEvent : GameEvent<TimeManager::State, bool, float> {
    static void Describe(Type<TimeEvent>& type) { DescribeChannel(type, "Game.Events.TimeEvent"); }
};

}  // namespace game
