#pragma once

#include "engine/ui/text.h"
#include "game/match/in_game_manager.h"
#include "game/ui/panel_ui.h"

namespace game {

class AmountTweener;
class XpBar;

/// The screen after a match: the experience gained counts up, and a win is celebrated.
class GameOverUI : public PanelUI {
public:
    static void Describe(Type<GameOverUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void DoEnterState() override;
    void DoLeaveState() override;

private:
    void OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> army, OutCause decidedBy);

    /// From the result.
    float _confettiDelay = 0.5f;
    /// From the moment the screen comes up.
    float _xpRewardDelay = 1;
    float _xpBarDelay = 2;
    Ref<XpBar> _xpBar;
    Ref<AmountTweener> _xpTweener;
    Ref<Text> _xpRewardText;
    Ref<Text> _playerNameText;
    /// The lines under the headline that say how the match was decided.
    Ref<Text> _victoryReasonText;
    Ref<Text> _defeatReasonText;
    std::string _lastTowerStandingText = "Yours is the last tower standing";
    std::string _wonAtTimeUpText = "Time is up, and your last rival is weakest";
    std::string _towerFellText = "Your tower has fallen";
    std::string _lostAtTimeUpText = "Time is up, and your army is the weakest";
    Ref<SceneObject> _celebrationFXContainer;
    Ref<PlayerProfile> _playerProfile;
    Ref<EndGameEvent> _endGameEvent;

    /// The total before the match that is being played.
    int _previousXp = 0;
};

}  // namespace game
