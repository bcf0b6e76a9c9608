/*
 * Redraws the match clock from the state and remaining time that each time event brings; nothing
 * is counted here between events.
 */
#include "game/ui/timer_ui.h"

#include "engine/system/error.h"
#include "game/match/time_utils.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

void TimerUI::Describe(Type<TimerUI>& type) {
    type.Name("Game.UI.TimerUI")
        .Field("endTimerColor", &TimerUI::endTimerColor)
        .Field("_runningTitle", &TimerUI::_runningTitle)
        .Field("_overTimeTitle", &TimerUI::_overTimeTitle)
        .Field("_timerText", &TimerUI::_timerText)
        .Field("_titleText", &TimerUI::_titleText)
        .Inject("_timeEvent", &TimerUI::_timeEvent);
}

void TimerUI::OnCreated() {
    if (!_timerText) throw ArgumentError("TimerText is null");
    // Read before the first event, since OnTime returns to this colour between blinks.
    _startColor = _timerText->GetColor();
    Listen(_timeEvent, &TimerUI::OnTime);
}

void TimerUI::OnTime(TimeManager::State state, bool, float remaining) {
    using enum TimeManager::State;
    // Rounded up, so that 0.2 seconds left still reads as 1.
    const int secs = CeilToInt(remaining);
    if (state == PENDING || state == OVER_TIME) {
        _timerText->SetColor(_startColor);
        if (_titleText) _titleText->SetText(state == PENDING ? _runningTitle : _overTimeTitle);
    } else if (state == COUNTDOWN || state == OVER_TIME_COUNTDOWN) {
        // Even seconds take the end colour and odd ones the first: 4 is lit, 3 is not.
        _timerText->SetColor(secs % 2 == 0 ? endTimerColor : _startColor);
        // Events within one whole second bump the text once: 2.9 and 2.1 both give 3.
        if (secs != _prevSecs) TweenHelper::BumpTween(_timerText->GetTransform(), 1, 1.2f);
    }
    _timerText->SetText(TimeUtils::TimeFormater(secs, true, false));
    _prevSecs = secs;
}

}  // namespace game
