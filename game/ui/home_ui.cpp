/*
 * Sets the experience bar to the current total whenever the flow enters the home state; leaving it
 * needs no work.
 */
#include "game/ui/home_ui.h"

#include "game/profile/xp_bar.h"

namespace game {

void HomeUI::Describe(Type<HomeUI>& type) {
    type.Name("Game.UI.HomeUI").Base<PanelUI>().Field("_xpBar", &HomeUI::_xpBar);
}

void HomeUI::OnCreated() {
    PanelUI::OnCreated();
    Require(_xpBar, "_xpBar");
}

void HomeUI::DoEnterState() { _xpBar->InitWithCurrentXp(); }

}  // namespace game
