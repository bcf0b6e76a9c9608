#pragma once

#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

/// A sample: builds a small level, puts a player in it and sets its enemy off, one button for each.
class SampleLevelManager : public Component {
public:
    static void Describe(Type<SampleLevelManager>& type);

    void BuildLevel();
    void SpawnPlayer();
    void EnableEnemy();
    void ClearLevel();

private:
    Ref<SceneObject> levelTemplate;
    Ref<SceneObject> playerTemplate;
    Ref<Transform> playerSpawnPoint;

    Ref<SceneObject> _level;
};

}  // namespace game
