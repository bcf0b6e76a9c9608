/*
 * Writes the name on a hero's plate once, when the component starts: the army's name, or "YOU"
 * while the player's profile still holds the default name.
 */
#include "game/ui/player_name_ui.h"

#include "game/army/army_controller.h"
#include "game/profile/player_profile.h"

namespace game {

void PlayerNameUI::Describe(Type<PlayerNameUI>& type) {
    // Late, so that the match manager has named the armies.
    type.Name("Hero.UI.PlayerNameUI")
        .Base<EntityBehavior>()
        .ExecutionOrder(100)
        .Field("_playerName", &PlayerNameUI::_playerName)
        .Inject("_playerProfile", &PlayerNameUI::_playerProfile);
}

void PlayerNameUI::OnStarted() {
    const ArmyData& army = *GetEntity()->GetEntityBehavior<ArmyController>()->GetArmyData();
    const bool unnamed =
        army.isPlayer && _playerProfile->CurrentProfile().name == _playerProfile->DefaultProfile().name;
    // Turned off before the text is set, so that markup characters in a name show as plain
    // characters.
    _playerName->SetRichText(false);
    _playerName->SetText(unnamed ? "YOU" : army.armyName);
}

}  // namespace game
