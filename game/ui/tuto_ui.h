#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "game/match/in_game_state.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerProfile;

/// The overlay of a player's first match, which any touch closes. Its animator has a bool "Display", and runs on
/// unscaled time: the match stands still while the overlay shows, so that the clock and the bots wait for a reader.
class TutoUI : public Component {
public:
    static void Describe(Type<TutoUI>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void OnFingerDown();
    void Close();
    Routine DisplayRoutine();
    void Show(bool shown);

    float _displayDelay = 2;
    float _displayTime = 10;
    std::vector<Ref<SceneObject>> _toHideDuringTuto;
    Ref<Animator> _animator;
    Ref<PlayerProfile> _playerProfile;
    Ref<InGameState> _inGameState;

    RoutineHandle _displayRoutine;
    bool _shown = false;
};

}  // namespace game
