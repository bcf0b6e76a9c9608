#include "game/ui/player_name_selector_ui.h"

#include "analytics/center/analytics_manager.h"
#include "game/profile/player_profile.h"

namespace game {

void PlayerNameSelectorUI::Describe(Type<PlayerNameSelectorUI>& type) {
    type.Name("UI.PlayerNameSelectorUI")
        .Sibling("inputField", &PlayerNameSelectorUI::inputField)
        .Field("gameState", &PlayerNameSelectorUI::gameState)
        .Inject("playerProfile", &PlayerNameSelectorUI::playerProfile)
        .Inject("analyticsManager", &PlayerNameSelectorUI::analyticsManager);
}

void PlayerNameSelectorUI::OnCreated() {
    if (!inputField) throw ArgumentError("missing inputField");
    Listen(gameState, &GameState::onEnable, {this, [](PlayerNameSelectorUI& self) { self._live = true; }});
    Listen(gameState, &GameState::onDisable, {this, [](PlayerNameSelectorUI& self) { self._live = false; }});
    Listen(inputField, &InputField::onEndEdit, {this, &PlayerNameSelectorUI::OnEndEdit});
}

void PlayerNameSelectorUI::OnStarted() { inputField->SetText(playerProfile->CurrentProfile().name); }

void PlayerNameSelectorUI::OnEndEdit(std::string name) {
    if (!_live) return;
    playerProfile->CurrentProfile().name = name;
    playerProfile->Save();
    analyticsManager->SendChangeNameEvent({.new_name = std::move(name)});
}

}  // namespace game
