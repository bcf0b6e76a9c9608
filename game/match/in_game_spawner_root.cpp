/*
 * Describes the asset by its type name alone; the root is no described field but is set while the
 * game runs.
 */
#include "game/match/in_game_spawner_root.h"

#include "core/services/dependency.h"

namespace game {

void InGameSpawnerRoot::Describe(Type<InGameSpawnerRoot>& type) {
    type.Name("Data.Game.InGameSpawnerRoot").Mark(Dependency{});
}

}  // namespace game
