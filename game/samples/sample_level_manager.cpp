/*
 * Keeps a reference to one level and works through it: the player is spawned into it, its enemy is
 * looked up in it, and clearing destroys it. `BuildLevel` therefore has to run before the other
 * steps.
 */
#include "game/samples/sample_level_manager.h"

#include "game/samples/enemy_controller.h"

namespace game {

void SampleLevelManager::Describe(Type<SampleLevelManager>& type) {
    type.Name("SampleLevelManager")
        .Field("levelTemplate", &SampleLevelManager::levelTemplate)
        .Field("playerTemplate", &SampleLevelManager::playerTemplate)
        .Field("playerSpawnPoint", &SampleLevelManager::playerSpawnPoint)
        .Method("BuildLevel", &SampleLevelManager::BuildLevel)
        .Method("SpawnPlayer", &SampleLevelManager::SpawnPlayer)
        .Method("EnableEnemy", &SampleLevelManager::EnableEnemy)
        .Method("ClearLevel", &SampleLevelManager::ClearLevel);
}

// Only the newest level is remembered, so `ClearLevel` has to come before another build if the
// former one is to go.
void SampleLevelManager::BuildLevel() { _level = Instantiate(levelTemplate); }

void SampleLevelManager::SpawnPlayer() {
    Instantiate(playerTemplate, {_level->GetTransform(), playerSpawnPoint->Position(), Quat()});
}

// The level must contain an `EnemyController`, because the result of the search is used unchecked.
void SampleLevelManager::EnableEnemy() { _level->GetComponentInChildren<EnemyController>()->SetEnabled(true); }

void SampleLevelManager::ClearLevel() { Destroy(_level); }

}  // namespace game
