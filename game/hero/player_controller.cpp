/*
 * Asks for the switch to the hero's camera at two moments: when the match enters its camera intro,
 * and when a hero starts while play is already under way.
 */
#include "game/hero/player_controller.h"

#include "game/cameras/camera_manager.h"
#include "game/match/in_game_state.h"

namespace game {

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Name("Player.Behaviour.PlayerController")
        .Base<EntityBehavior>()
        .Sibling("_virtualCamera", &PlayerController::_virtualCamera)
        .Inject("_inGameState", &PlayerController::_inGameState)
        .Inject("_cameraSwitchEvent", &PlayerController::_cameraSwitchEvent);
}

bool PlayerController::IsPlayer(const Ref<EntityBehavior>& part) {
    return part && part->GetEntity() && part->GetEntity()->GetEntityBehavior<PlayerController>();
}

void PlayerController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_virtualCamera, "_virtualCamera");
    Listen(_inGameState, &PlayerController::OnStateChanged);
    // The state may already have been reached before this hero began to listen, so it is checked
    // once by hand.
    OnStateChanged();
}

void PlayerController::OnStarted() {
    // A hero that appears during play missed the intro state, and would otherwise not claim the
    // view.
    if (_inGameState->IsPlaying()) _cameraSwitchEvent->Trigger(_virtualCamera);
}

void PlayerController::OnStateChanged() {
    if (_inGameState->State() == InGameState::StateEnum::CAM_INTRO_SWITCH) _cameraSwitchEvent->Trigger(_virtualCamera);
}

}  // namespace game
