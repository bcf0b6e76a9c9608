/*
 * Hands the transform of its own object to the injected `InGameSpawnerRoot` on creation, so the
 * setter created last decides the root.
 */
#include "game/match/in_game_spawner_root_setter.h"

namespace game {

void InGameSpawnerRootSetter::Describe(Type<InGameSpawnerRootSetter>& type) {
    type.Name("Game.Behaviour.InGameSpawnerRootSetter")
        .Inject("_inGameSpawnerRoot", &InGameSpawnerRootSetter::_inGameSpawnerRoot);
}

void InGameSpawnerRootSetter::OnCreated() { _inGameSpawnerRoot->SetInGameRoot(GetTransform()); }

}  // namespace game
