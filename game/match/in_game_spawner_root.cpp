#include "game/match/in_game_spawner_root.h"

#include "core/services/dependency.h"

namespace game {

void InGameSpawnerRoot::Describe(Type<InGameSpawnerRoot>& type) {
    type.Name("Data.Game.InGameSpawnerRoot").Mark(Dependency{});
}

void InGameSpawnerRootSetter::Describe(Type<InGameSpawnerRootSetter>& type) {
    type.Name("Game.Behaviour.InGameSpawnerRootSetter")
        .Inject("_inGameSpawnerRoot", &InGameSpawnerRootSetter::_inGameSpawnerRoot);
}

void InGameSpawnerRootSetter::OnCreated() { _inGameSpawnerRoot->SetInGameRoot(GetTransform()); }

}  // namespace game
