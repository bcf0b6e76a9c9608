/*
 * Lets the player edit the profile's name in an input field, and saves and reports it when the
 * edit ends. The _live flag follows the screen's state, and _shown holds the text last read from
 * the field, which lets the handler tell a real edit from an untouched, perhaps shortened name.
 */
#include "game/ui/player_name_selector_ui.h"

#include "analytics/center/analytics_manager.h"
#include "game/profile/player_profile.h"
#include "game/ui/fitted_name.h"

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

void PlayerNameSelectorUI::OnStarted() {
    const std::string& name = playerProfile->CurrentProfile().name;
    const int limit = inputField->CharacterLimit();
    // A limit of 0 or less means no limit. Only the field gets the shortened name; the profile
    // keeps the full one.
    inputField->SetText(limit > 0 ? Shortened(name, limit) : name);
    // What the field kept of it, as it drops what cannot be typed, such as a tab.
    _shown = inputField->GetText();
}

void PlayerNameSelectorUI::OnEndEdit(std::string name) {
    // An edit that ends while the screen's state is off changes nothing.
    if (!_live) return;
    // Untouched, the field holds only the start of a long name.
    if (name == _shown) name = playerProfile->CurrentProfile().name;
    // Kept for the next edit, which falls back to the stored name if it ends without a change.
    _shown = inputField->GetText();
    playerProfile->CurrentProfile().name = name;
    playerProfile->Save();
    // The name is moved away here, so this has to come after the profile has taken its copy.
    analyticsManager->SendChangeNameEvent({.new_name = std::move(name)});
}

}  // namespace game
