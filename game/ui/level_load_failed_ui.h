#pragma once

#include "engine/ui/canvas_group.h"
#include "game/level/level_manager.h"
#include "gameplay/flow/game_state.h"

namespace game {

/// On the home screen, tells the player that the match he asked for could not begin because its level did not load.
/// It stays up until he leaves the screen again; its words are those of the text below it.
class LevelLoadFailedUI : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;

    static void Describe(Type<LevelLoadFailedUI>& type);

protected:
    void OnCreated() override;

private:
    void OnLevelLoadFailed(Ref<LevelData> level);
    void OnLeft();

    Ref<CanvasGroup> _canvasGroup;
    /// The screen that shows it.
    Ref<GameState> gameState;
    Ref<LevelLoadFailedEvent> _levelLoadFailedEvent;
};

}  // namespace game
