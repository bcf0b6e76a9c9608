#pragma once

#include <optional>
#include "engine/ui/text.h"
#include "game/match/time_manager.h"

namespace engine {
class Animator;
}

namespace game {

struct GameData;

/// Big numbers, one a second, and a closing sentence. Its animator has a trigger "Countdown".
class CountdownUI : public Component {
public:
    static void Describe(Type<CountdownUI>& type);

    /// From the whole seconds of `duration`, in place of a countdown that is running.
    void StartCountdown(float duration);
    void DisplayMessage(std::string message);
    /// It stays true after the countdown has ended, until `ResetIsPlaying`.
    bool IsPlaying() const { return _countdownRoutine.has_value(); }
    void ResetIsPlaying() { _countdownRoutine.reset(); }

private:
    Routine CountdownRoutine(float duration);

    std::string _endSentence = "GO!";
    bool _displayEndSentence = true;
    Ref<Text> _countdownText;
    Ref<Animator> _animator;

    std::optional<RoutineHandle> _countdownRoutine;
};

/// Announces the match, and counts down to its start while the camera glides to the hero.
class IntroGameUI : public CountdownUI {
public:
    static void Describe(Type<IntroGameUI>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);

    std::string _introMessage = "INTRO";
    float _introMessageDelay = 1;
    Ref<GameData> _gameData;
    Ref<InGameState> _inGameState;
};

/// Counts down the last seconds of one state of the timer, once in a match.
class EndCoutdownUI : public CountdownUI {
public:
    static void Describe(Type<EndCoutdownUI>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void OnTime(TimeManager::State state, bool changed, float remaining);

    float _countdownTime = 5;
    TimeManager::State _timerStateToCheck = TimeManager::State::RUNNING;
    Ref<TimeEvent> _timeEvent;
    Ref<InGameState> _inGameState;
};

}  // namespace game
