/*
 * Follows the game flow from state to state and sets the screens' animator to match, turning
 * raycast blocking off for the screen that is left and on for the one that is entered. While the
 * game-over state lasts, the flow's EndState is copied to the animator, and it goes back to 0
 * afterwards. Activation and deactivation add and remove the same three listeners.
 */
#include "game/ui/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/name_hash.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/flow/game_flow.h"

namespace game {

namespace {

const int ScreenHash = NameHash("Screen");

}

void GameManager::Describe(Type<GameManager>& type) {
    type.Name("GameManager")
        .Field("uiAnimator", &GameManager::uiAnimator)
        .Field("gameOverState", &GameManager::gameOverState);
}

void GameManager::OnActivated() {
    GameFlowEvents::AddOnGameStateChanged({this, &GameManager::OnGameStateChanged});
    gameOverState->onEnable.AddListener({this, &GameManager::OnGameOverEntered});
    gameOverState->onDisable.AddListener({this, &GameManager::OnGameOverLeft});
}

void GameManager::OnDeactivated() {
    GameFlowEvents::RemoveOnGameStateChanged({this, &GameManager::OnGameStateChanged});
    gameOverState->onEnable.RemoveListener({this, &GameManager::OnGameOverEntered});
    gameOverState->onDisable.RemoveListener({this, &GameManager::OnGameOverLeft});
}

void GameManager::OnGameStateChanged(Ref<GameState> current, Ref<GameState> previous) {
    // A null previous state is skipped. It is cleared before the current one is set, so a state
    // entered again from itself ends up blocking.
    if (previous) SetPanelBlocks(*previous, false);
    SetPanelBlocks(*current, true);
    uiAnimator->SetInteger(ScreenHash, current->Id());
}

void GameManager::SetPanelBlocks(const GameState& state, bool blocks) const {
    // Ids count from 1 and children from 0, so the state with id 3 has the child at index 2.
    uiAnimator->GetTransform().Child(state.Id() - 1).GetComponent<CanvasGroup>()->SetBlocksRaycasts(blocks);
}

void GameManager::OnGameOverEntered() {
    uiAnimator->SetInteger(GameFlowParameters::EndState, GameFlow::Instance()->GetInt(GameFlowParameters::EndState));
}

void GameManager::OnGameOverLeft() { uiAnimator->SetInteger(GameFlowParameters::EndState, 0); }

}  // namespace game
