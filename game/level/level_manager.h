#pragma once

#include "engine/scene/scene.h"
#include "game/level/level_data.h"
#include "gameplay/events/game_event.h"

namespace gameplay {
class GameState;
}

namespace game {

struct ArmyDataSet;
class ArmyRuntimeSet;
struct BarracksControllerRuntimeSet;
class BuildingControllerRuntimeSet;
class InGameState;
class MarketControllerRuntimeSet;
class ResourcesControllerIngameSet;
class ResourcesRewardIngameSet;
class RuntimeTargetData;
struct TowerDefenseRuntimeSet;

/// That level's objects have been created.
struct LevelLoadedEvent : GameEvent<Ref<LevelData>> {
    static void Describe(Type<LevelLoadedEvent>& type) { DescribeChannel(type, "Level.Events.LevelLoadedEvent"); }
};

/// That level could not be loaded, so no match begins and the player is sent home. Unset when no level was there to
/// pick.
struct LevelLoadFailedEvent : GameEvent<Ref<LevelData>> {
    static void Describe(Type<LevelLoadFailedEvent>& type) {
        DescribeChannel(type, "Level.Events.LevelLoadFailedEvent");
    }
};

/// Whenever the match screen is entered, clears away the last match and loads a level at random.
class LevelManager : public Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    static void Describe(Type<LevelManager>& type);

    void LoadLevel();
    /// Clears what the last match left, if there was one, and then loads the next level.
    void UnloadLevel();
    void ClearArmies();
    void LoadNextLevel();

    /// Unset before the first match. It stays loaded until the next begins.
    const Ref<LevelData>& SelectedLevel() const { return _selectedLevel; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(Ref<Scene> scene);
    /// Calls off the match that was to be played, and sends the player back to the home screen.
    void GiveUp();

    Ref<GameState> _playGameState;
    Ref<InGameState> _inGameState;
    Ref<LevelDataSet> _levelDataSet;
    Ref<BuildingControllerRuntimeSet> _buildingControllerRuntimeSet;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<BarracksControllerRuntimeSet> _barracksControllerRuntimeSet;
    Ref<ResourcesControllerIngameSet> _resourcesControllerIngameSet;
    Ref<MarketControllerRuntimeSet> _marketControllerRuntimeSet;
    Ref<TowerDefenseRuntimeSet> _towerDefenseRuntimeSet;
    Ref<ResourcesRewardIngameSet> _resourcesRewardIngameSet;
    Ref<RuntimeTargetData> _runtimeTargetData;
    Ref<ArmyDataSet> _armyDataSet;
    Ref<LevelLoadedEvent> _levelLoadedEvent;
    Ref<LevelLoadFailedEvent> _levelLoadFailedEvent;

    Ref<LevelData> _selectedLevel;
};

}  // namespace game
