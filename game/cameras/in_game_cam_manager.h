#pragma once

#include "game/cameras/camera_manager.h"
#include "game/match/in_game_state.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

struct HeroDestroyedEvent;

/// Shows the level from above until play begins, and the player's corner while its hero is being replaced.
class InGameCamManager : public Component {
public:
    static void Describe(Type<InGameCamManager>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { OnStateChanged(_inGameState->State()); }

private:
    void OnStateChanged(InGameState::StateEnum state);
    void OnHeroDestroyed(Ref<EntityBehavior> hero);

    Ref<VirtualCamera> _introCam;
    Ref<VirtualCamera> _respawnCam;
    Ref<InGameState> _inGameState;
    Ref<CameraSwitchEvent> _cameraSwitchEvent;
    Ref<HeroDestroyedEvent> _heroDestroyedEvent;
};

}  // namespace game
