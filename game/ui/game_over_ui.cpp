/*
 * Prepares the reason texts and the confetti when the match ends, then fills in the name and
 * counts up the experience when the flow enters the screen's state. The result comes with the
 * event, while the gain is worked out from the profile and the total kept in _previousXp. Leaving
 * the state puts the confetti away and clears EndState in the flow.
 */
#include "game/ui/game_over_ui.h"

#include <fmt/format.h>
#include "core/toolkit/sequence.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_bar.h"
#include "game/ui/amount_tweener.h"
#include "game/ui/fitted_name.h"
#include "gameplay/flow/game_flow.h"

namespace game {

void GameOverUI::Describe(Type<GameOverUI>& type) {
    type.Name("Game.UI.GameOverUI")
        .Base<PanelUI>()
        .Field("_confettiDelay", &GameOverUI::_confettiDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_xpRewardDelay", &GameOverUI::_xpRewardDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_xpBarDelay", &GameOverUI::_xpBarDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_xpBar", &GameOverUI::_xpBar)
        .Field("_xpTweener", &GameOverUI::_xpTweener)
        .Field("_xpRewardText", &GameOverUI::_xpRewardText)
        .Field("_playerNameText", &GameOverUI::_playerNameText)
        .Field("_victoryReasonText", &GameOverUI::_victoryReasonText)
        .Field("_defeatReasonText", &GameOverUI::_defeatReasonText)
        .Field("_lastTowerStandingText", &GameOverUI::_lastTowerStandingText)
        .Field("_wonAtTimeUpText", &GameOverUI::_wonAtTimeUpText)
        .Field("_towerFellText", &GameOverUI::_towerFellText)
        .Field("_lostAtTimeUpText", &GameOverUI::_lostAtTimeUpText)
        .Field("_celebrationFXContainer", &GameOverUI::_celebrationFXContainer)
        .Inject("_playerProfile", &GameOverUI::_playerProfile)
        .Inject("_endGameEvent", &GameOverUI::_endGameEvent);
}

void GameOverUI::OnCreated() {
    PanelUI::OnCreated();
    Require(_xpBar, "_xpBar");
    Require(_xpRewardText, "_xpRewardText");
    Require(_playerNameText, "_playerNameText");
    Require(_celebrationFXContainer, "_celebrationFXContainer");
    // The name is shown as it was typed, so tags in it are not read as formatting.
    _playerNameText->SetRichText(false);
    _celebrationFXContainer->SetActive(false);
    Listen(_endGameEvent, &GameOverUI::OnEndGame);
}

// The first gain is measured from this total, so it has to be read before a match adds to it.
void GameOverUI::OnStarted() { _previousXp = _playerProfile->CurrentProfile().xp; }

void GameOverUI::OnEndGame(InGameManager::EndGameState result, Ref<ArmyData>, OutCause decidedBy) {
    const bool atTimeUp = decidedBy == OutCause::TIME_UP;
    // Both reasons are set whatever the result, and either text may be left out of the screen.
    if (_victoryReasonText) _victoryReasonText->SetText(atTimeUp ? _wonAtTimeUpText : _lastTowerStandingText);
    if (_defeatReasonText) _defeatReasonText->SetText(atTimeUp ? _lostAtTimeUpText : _towerFellText);
    // Confetti from an earlier win is hidden first, so a loss or a draw shows none.
    _celebrationFXContainer->SetActive(false);
    if (result != InGameManager::EndGameState::WON) return;
    Sequence::Run({_celebrationFXContainer, [](SceneObject& celebration) { celebration.SetActive(true); }},
                  _confettiDelay);
}

void GameOverUI::DoEnterState() {
    const auto& profile = _playerProfile->CurrentProfile();
    // With 120 before and 150 now, prev is 120, the label reads (+30), and 150 is kept as the
    // start for the next match.
    const int prev = std::exchange(_previousXp, profile.xp);
    ShowFitted(*_playerNameText, profile.name);
    // Widened to 64 bits, as the difference of two ints can overflow an int.
    _xpRewardText->SetText(fmt::format("(+{})", std::int64_t{profile.xp} - prev));
    _xpTweener->StartTween(prev, profile.xp, _xpRewardDelay);
    _xpBar->DoXpTween(prev, profile.xp, _xpBarDelay);
}

void GameOverUI::DoLeaveState() {
    _celebrationFXContainer->SetActive(false);
    // GameManager copies this value to the screens' animator on entering game over, so the old
    // result is cleared from the flow here.
    GameFlow::Instance()->SetInt(GameFlowParameters::EndState, 0);
}

}  // namespace game
