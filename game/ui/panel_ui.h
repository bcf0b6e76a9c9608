#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "gameplay/flow/game_state.h"

namespace game {

/// A screen, which hears when the flow enters and leaves its state. An override of `OnCreated` calls this one first.
class PanelUI : public Component {
public:
    static void Describe(Type<PanelUI>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void DoEnterState() = 0;
    virtual void DoLeaveState() = 0;

private:
    Ref<GameState> _enterState;
};

}  // namespace game
