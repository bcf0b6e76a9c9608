#pragma once

#include "engine/ui/text.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class PlayerProfile;

/// The army's name over its hero; over a player who has not chosen one, "YOU". Where the plate stands on the screen
/// among the other plates, bars and boards is the world's layout's to say (`WorldLayout`).
class PlayerNameUI : public EntityBehavior {
public:
    static void Describe(Type<PlayerNameUI>& type);

protected:
    void OnStarted() override;

private:
    Ref<Text> _playerName;
    Ref<PlayerProfile> _playerProfile;
};

}  // namespace game
