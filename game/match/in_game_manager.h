#pragma once

#include <set>
#include <vector>

#include "game/army/army_runtime_set.h"
#include "game/economy/random_name_generator.h"
#include "game/match/in_game_state.h"
#include "game/match/time_manager.h"
#include "gameplay/entities/entity_behavior.h"

namespace analytics {
class AnalyticsManager;
}

namespace game {

struct ArmyData;
struct ArmyDataSet;
class BuildingController;
class BuildingControllerRuntimeSet;
struct BuildingDestroyedEvent;
struct EndGameEvent;
struct GameData;
class PlayerProfile;
class XpData;

/// Leads one match from the intro to its result, and pays out the experience. Each level has its own.
class InGameManager : public Component {
public:
    /// For the player.
    enum class EndGameState { LOST, WON, DRAW };

    static constexpr const char* IN_GAME_CONTEXT = "InGame";
    static constexpr const char* END_GAME_CONTEXT = "EndGame";

    static void Describe(Type<InGameManager>& type);

    /// Only the first call counts. `decidedBy` is how the last army to go out went.
    void EndGame(EndGameState endGameState, const Ref<ArmyData>& armyData, bool fromTimeLimit, OutCause decidedBy);
    /// A draw if all armies' buildings are equally sound; otherwise those of the weakest army fall.
    void EndTimerEndGame();

    /// These give a tower's building, and throw if there is none.
    Ref<BuildingController> GetFirstOpponentBuildingController() const;
    Ref<BuildingController> GetPlayerBuildingController() const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void NameArmies();
    void OnStateChanged(InGameState::StateEnum state);
    void SetStateAfter(InGameState::StateEnum state, float delay);
    void BeginPlay();
    void OnBuildingDestroyed(Ref<EntityBehavior> building);
    /// The army that felled the player's tower, or the first rival still standing when none did.
    Ref<ArmyData> WinnerOver(const BuildingController& playersTower) const;
    /// Its army is not out, and its tower has not just fallen.
    bool Stands(const Ref<BuildingController>& tower) const;
    /// Every building of the army that stands falls.
    void Topple(const Ref<ArmyData>& army) const;
    void OnTime(TimeManager::State state, bool changed, float remaining);
    void LeaveMatchScreen(EndGameState endGameState);

    Ref<InGameState> _inGameState;
    Ref<GameData> _gameData;
    Ref<XpData> _xpData;
    Ref<PlayerProfile> _playerProfile;
    Ref<AnalyticsManager> _analyticsManager;
    Ref<BuildingControllerRuntimeSet> _buildingsRuntimeSet;
    Ref<ArmyDataSet> _armyDataSet;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<BuildingDestroyedEvent> _buildingDestroyedEvent;
    Ref<EndGameEvent> _endGameEvent;
    Ref<TimeEvent> _timeEvent;

    /// As they stood when play began.
    std::vector<Ref<BuildingController>> _towersSet;
    /// Those whose buildings a time-up has toppled.
    std::set<Ref<ArmyData>> _toppledByTime;
    RandomNameGenerator _randomNameGenerator;
    bool _ended = false;
};

void Describe(EnumType<InGameManager::EndGameState>& type);

/// (the player's result, the winner's army; in a draw, the player's; how it was decided). A loss names the army whose
/// hit felled the player's tower, or the first rival still standing when the time-up felled it. A draw is always
/// decided by the time.
struct EndGameEvent : GameEvent<InGameManager::EndGameState, Ref<ArmyData>, OutCause> {
    static void Describe(Type<EndGameEvent>& type) { DescribeChannel(type, "Game.Events.EndGameEvent"); }
};

}  // namespace game
