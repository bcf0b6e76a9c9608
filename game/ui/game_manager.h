#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "gameplay/flow/game_state.h"

namespace engine {
class Animator;
}

namespace game {

/// Brings up the screen of the flow's state, through the integers "Screen" and "EndState" of the screens' animator.
class GameManager : public Component {
public:
    static void Describe(Type<GameManager>& type);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnGameStateChanged(Ref<GameState> current, Ref<GameState> previous);
    void SetPanelBlocks(const GameState& state, bool blocks) const;
    void OnGameOverEntered();
    void OnGameOverLeft();

    /// Its children are the screens, in the order of their states' ids, each with a canvas group.
    Ref<Animator> uiAnimator;
    Ref<GameState> gameOverState;
};

}  // namespace game
