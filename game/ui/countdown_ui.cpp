/*
 * Shows a number each second on one label and fires the animator's trigger for each. CountdownUI
 * holds the routine, and its two subclasses decide when to start it: one on a match state, the
 * other on the timer's events. The stored routine handle doubles as the mark that a countdown has
 * been started, and it outlives the routine's end.
 */
#include "game/ui/countdown_ui.h"

#include "core/toolkit/sequence.h"
#include "engine/animation/animator.h"
#include "engine/math/name_hash.h"
#include "game/match/game_data.h"

namespace game {

namespace {

const int COUNTDOWN_TRIGGER = NameHash("Countdown");

}

void CountdownUI::Describe(Type<CountdownUI>& type) {
    type.Name("Game.UI.CountdownUI")
        .Field("_endSentence", &CountdownUI::_endSentence)
        .Field("_displayEndSentence", &CountdownUI::_displayEndSentence)
        .Field("_countdownText", &CountdownUI::_countdownText)
        .Sibling("_animator", &CountdownUI::_animator);
}

void CountdownUI::StartCountdown(float duration) {
    // Two routines at once would write their numbers over each other on the same label.
    if (_countdownRoutine) _countdownRoutine->Stop();
    _countdownRoutine = StartRoutine(CountdownRoutine(duration));
}

void CountdownUI::DisplayMessage(std::string message) {
    _countdownText->SetText(std::move(message));
    _animator->SetTrigger(COUNTDOWN_TRIGGER);
}

Routine CountdownUI::CountdownRoutine(float duration) {
    // The fraction is dropped: 3.7 shows 3, 2 and 1 for a second each, then the closing sentence
    // after 3 s. A duration below 1 goes straight to the sentence.
    for (int left = TruncateToInt(duration); left > 0; --left) {
        DisplayMessage(std::to_string(left));
        co_await WaitForSeconds(1);
    }
    if (_displayEndSentence) DisplayMessage(_endSentence);
}

void IntroGameUI::Describe(Type<IntroGameUI>& type) {
    type.Name("Game.UI.IntroGameUI")
        .Base<CountdownUI>()
        .Field("_introMessage", &IntroGameUI::_introMessage)
        .Field("_introMessageDelay", &IntroGameUI::_introMessageDelay, AtLeast{0, "a time cannot be negative"})
        .Inject("_gameData", &IntroGameUI::_gameData)
        .Inject("_inGameState", &IntroGameUI::_inGameState);
}

void IntroGameUI::OnCreated() { Listen(_inGameState, &IntroGameUI::OnStateChanged); }

void IntroGameUI::OnStateChanged(InGameState::StateEnum state) {
    if (state == InGameState::StateEnum::INTRO) {
        Sequence::Run({this, [](IntroGameUI& self) { self.DisplayMessage(self._introMessage); }}, _introMessageDelay);
    } else if (state == InGameState::StateEnum::CAM_INTRO_SWITCH) {
        StartCountdown(_gameData->switchIntroCamDuration);
    }
}

void EndCoutdownUI::Describe(Type<EndCoutdownUI>& type) {
    type.Name("Game.UI.EndCoutdownUI")
        .Base<CountdownUI>()
        .Field("_countdownTime", &EndCoutdownUI::_countdownTime, AtLeast{0, "a time cannot be negative"})
        .Field("_timerStateToCheck", &EndCoutdownUI::_timerStateToCheck)
        .Inject("_timeEvent", &EndCoutdownUI::_timeEvent)
        .Inject("_inGameState", &EndCoutdownUI::_inGameState);
}

void EndCoutdownUI::OnCreated() {
    Listen(_timeEvent, &EndCoutdownUI::OnTime);
    Listen(_inGameState, &EndCoutdownUI::OnStateChanged);
}

void EndCoutdownUI::OnStateChanged(InGameState::StateEnum state) {
    // Clears the mark left by the last match; without this IsPlaying would stay true and OnTime
    // would start no further countdown.
    if (state == InGameState::StateEnum::INTRO) ResetIsPlaying();
}

void EndCoutdownUI::OnTime(TimeManager::State state, bool, float remaining) {
    // IsPlaying stays true after the last number, so later events below the limit start nothing.
    // With a limit of 5, an event at 5.02 is ignored and one at 4.98 starts the count, from the
    // full 5 and not from the 4 that the remaining time would truncate to.
    if (state == _timerStateToCheck && !IsPlaying() && remaining <= _countdownTime) StartCountdown(_countdownTime);
}

}  // namespace game
