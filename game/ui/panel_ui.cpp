/*
 * Ties a screen's enter and leave hooks to the enable and disable events of its state, from
 * creation to destruction.
 */
#include "game/ui/panel_ui.h"

namespace game {

void PanelUI::Describe(Type<PanelUI>& type) {
    type.Name("Game.UI.PanelUI").Field("_enterState", &PanelUI::_enterState);
}

void PanelUI::OnCreated() {
    Require(_enterState, "_enterState");
    _enterState->onEnable.AddListener({this, &PanelUI::DoEnterState});
    _enterState->onDisable.AddListener({this, &PanelUI::DoLeaveState});
}

void PanelUI::OnDestroyed() {
    // Without a state no listeners were added, so there are none to remove.
    if (!_enterState) return;
    _enterState->onEnable.RemoveListener({this, &PanelUI::DoEnterState});
    _enterState->onDisable.RemoveListener({this, &PanelUI::DoLeaveState});
}

}  // namespace game
