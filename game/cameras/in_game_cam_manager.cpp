/*
 * Asks for cameras through the switch event as the match goes on: the intro camera during
 * matchmaking and intro, the respawn camera when the player's hero is destroyed. Other states ask
 * for nothing, so the view stays as it is.
 */
#include "game/cameras/in_game_cam_manager.h"

#include "game/hero/hero_respawner.h"
#include "game/hero/player_controller.h"

namespace game {

void InGameCamManager::Describe(Type<InGameCamManager>& type) {
    type.Name("Cam.Behaviour.InGameCamManager")
        .Field("_introCam", &InGameCamManager::_introCam)
        .Field("_respawnCam", &InGameCamManager::_respawnCam)
        .Inject("_inGameState", &InGameCamManager::_inGameState)
        .Inject("_cameraSwitchEvent", &InGameCamManager::_cameraSwitchEvent)
        .Inject("_heroDestroyedEvent", &InGameCamManager::_heroDestroyedEvent);
}

void InGameCamManager::OnCreated() {
    // The respawn camera is not required here, which is why `OnHeroDestroyed` checks it before
    // use.
    Require(_introCam, "_introCam");
    Listen(_inGameState, &InGameCamManager::OnStateChanged);
    Listen(_heroDestroyedEvent, &InGameCamManager::OnHeroDestroyed);
}

// `OnStarted` also calls this with the present state, so one that was set before the listener was
// added still counts.
void InGameCamManager::OnStateChanged(InGameState::StateEnum state) {
    using enum InGameState::StateEnum;
    if (state == MATCHMAKING || state == INTRO) _cameraSwitchEvent->Trigger(_introCam);
}

void InGameCamManager::OnHeroDestroyed(Ref<EntityBehavior> hero) {
    if (_respawnCam && PlayerController::IsPlayer(hero)) _cameraSwitchEvent->Trigger(_respawnCam);
}

}  // namespace game
