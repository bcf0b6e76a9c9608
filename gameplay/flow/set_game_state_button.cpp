/*
 * Hands the configured state id to the flow's SetState when the button is applied.
 */
#include "gameplay/flow/set_game_state_button.h"

#include "gameplay/flow/game_flow.h"

namespace gameplay {

void SetGameStateButton::Describe(Type<SetGameStateButton>& type) {
    type.Name("Tarvex.GameFlowNS.UI.SetGameStateButton").Field("gameStateId", &SetGameStateButton::gameStateId);
}

void SetGameStateButton::Apply(GameFlow& flow) const { flow.SetState(gameStateId); }

}  // namespace gameplay
