/*
 * Fades the notice in when a level fails to load and out when the flow leaves gameState.
 */
#include "game/ui/level_load_failed_ui.h"

#include "gameplay/effects/tween_helper.h"

namespace game {

void LevelLoadFailedUI::Describe(Type<LevelLoadFailedUI>& type) {
    type.Name("Game.UI.LevelLoadFailedUI")
        .Sibling("_canvasGroup", &LevelLoadFailedUI::_canvasGroup)
        .Field("gameState", &LevelLoadFailedUI::gameState)
        .Inject("_levelLoadFailedEvent", &LevelLoadFailedUI::_levelLoadFailedEvent);
}

void LevelLoadFailedUI::OnCreated() {
    Require(_canvasGroup, "_canvasGroup");
    Require(gameState, "gameState");
    Listen(_levelLoadFailedEvent, &LevelLoadFailedUI::OnLevelLoadFailed);
    Listen(gameState, &GameState::onDisable, {this, &LevelLoadFailedUI::OnLeft});
    _canvasGroup->SetAlpha(0);
    // Alpha only hides the notice; blocking is a separate setting, turned off so that the hidden
    // group does not catch presses.
    _canvasGroup->SetBlocksRaycasts(false);
}

void LevelLoadFailedUI::OnLevelLoadFailed(Ref<LevelData>) { FadeTo(*_canvasGroup, 1, FADE_TIME); }

// Runs whenever the state is left; if no failure was shown, the alpha just goes from 0 to 0.
void LevelLoadFailedUI::OnLeft() { FadeTo(*_canvasGroup, 0, FADE_TIME); }

}  // namespace game
