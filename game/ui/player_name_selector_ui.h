#pragma once

#include "engine/ui/input_field.h"
#include "game/layer.h"
#include "gameplay/flow/game_state.h"

namespace analytics {
class AnalyticsManager;
}

namespace game {

class PlayerProfile;

/// Saves the name that the player types, while the flow is in its state. A stored name longer than the field allows
/// is shown shortened, and stays whole in the profile until the player changes it.
class PlayerNameSelectorUI : public Component {
public:
    static void Describe(Type<PlayerNameSelectorUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnEndEdit(std::string name);

    Ref<InputField> inputField;
    Ref<GameState> gameState;
    Ref<PlayerProfile> playerProfile;
    Ref<AnalyticsManager> analyticsManager;

    bool _live = true;
    /// What the field showed of the stored name.
    std::string _shown;
};

}  // namespace game
