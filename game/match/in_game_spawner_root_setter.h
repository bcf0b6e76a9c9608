#pragma once

#include "game/match/in_game_spawner_root.h"

namespace game {

/// Makes its object the parent of what is spawned in this level.
class InGameSpawnerRootSetter : public Component {
public:
    static void Describe(Type<InGameSpawnerRootSetter>& type);

protected:
    void OnCreated() override;

private:
    Ref<InGameSpawnerRoot> _inGameSpawnerRoot;
};

}  // namespace game
