#pragma once

#include "game/ui/panel_ui.h"

namespace game {

class XpBar;

/// The home screen, with the player's level.
class HomeUI : public PanelUI {
public:
    static void Describe(Type<HomeUI>& type);

protected:
    void OnCreated() override;
    void DoEnterState() override;
    void DoLeaveState() override {}

private:
    Ref<XpBar> _xpBar;
};

}  // namespace game
