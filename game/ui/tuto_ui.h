#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "game/match/in_game_state.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerProfile;

/// The overlay of a player's first match, which any touch closes. Its animator has a bool "Display".
class TutoUI : public Component {
public:
    static void Describe(Type<TutoUI>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void OnFingerDown();
    Routine DisplayRoutine();
    void Show(bool shown);

    float _displayDelay = 2;
    float _displayTime = 10;
    std::vector<Ref<SceneObject>> _toHideDuringTuto;
    Ref<Animator> _animator;
    Ref<PlayerProfile> _playerProfile;
    Ref<InGameState> _inGameState;

    RoutineHandle _displayRoutine;
};

}  // namespace game
