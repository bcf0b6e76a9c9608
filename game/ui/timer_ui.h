#pragma once

#include "engine/ui/text.h"
#include "game/match/time_manager.h"

namespace game {

/// The match clock with its title. It blinks through the last seconds.
class TimerUI : public Component {
public:
    static void Describe(Type<TimerUI>& type);

protected:
    void OnCreated() override;

private:
    void OnTime(TimeManager::State state, bool changed, float remaining);

    Color endTimerColor;
    std::string _runningTitle = "Ends in:";
    std::string _overTimeTitle = "sudden death:";
    Ref<Text> _timerText;
    /// Optional.
    Ref<Text> _titleText;
    Ref<TimeEvent> _timeEvent;

    Color _startColor;
    int _prevSecs = 0;
};

}  // namespace game
