/*
 * Runs a match from intro to result. State changes drive it forward: each intro state schedules
 * the next, and PLAYING records the towers in _towersSet. From then on a destroyed tower puts its
 * army out, and the time-up topples the weakest army, whose fallen tower comes back through the
 * same building event. EndGame takes the first result only, guarded by _ended, stores the profile
 * and leaves the screen after a delay.
 */
#include "game/match/in_game_manager.h"

#include <algorithm>

#include "analytics/center/analytics_manager.h"
#include "analytics/center/game_performance_tracker.h"
#include "core/toolkit/sequence.h"
#include "game/army/army_data.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/match/game_data.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_data.h"
#include "gameplay/flow/game_flow.h"

namespace game {
namespace {

using enum InGameState::StateEnum;
using enum InGameManager::EndGameState;

bool IsPlayers(const Ref<BuildingController>& building) { return building->GetArmyData()->isPlayer; }

/// Measuring the frame rate must never stop a match.
void TrackPerformanceOf(const char* context) {
    try {
        GamePerformanceTracker::SetNewContext(context);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

// The hit points of all of an army's buildings together, in 64 bits so that adding up many int
// values does not overflow.
struct ArmyStrength {
    Ref<ArmyData> army;
    std::int64_t hitPoints = 0;
};

/// In the order in which the armies are first met.
std::vector<ArmyStrength> SumHitPoints(const std::vector<Ref<BuildingController>>& buildings) {
    std::vector<ArmyStrength> sums;
    for (const Ref<BuildingController>& building : buildings) {
        // Buildings of A with 100, B with 80 and A with 50 give A 150 and B 80. An army whose
        // buildings have no health still gets an entry, with 0.
        auto sum = std::ranges::find(sums, building->GetArmyData(), &ArmyStrength::army);
        // insert may move the storage, so the iterator it returns replaces the old one before it
        // is used below.
        if (sum == sums.end()) sum = sums.insert(sum, {building->GetArmyData()});
        if (const Ref<Health>& health = building->GetHealth()) sum->hitPoints += health->CurrentHp();
    }
    return sums;
}

}  // namespace

void Describe(EnumType<InGameManager::EndGameState>& type) {
    type.Name("Game.Behaviour.InGameManager+EndGameState").Value("LOST", LOST).Value("WON", WON).Value("DRAW", DRAW);
}

void InGameManager::Describe(Type<InGameManager>& type) {
    type.Name("Game.Behaviour.InGameManager")
        .Inject("_inGameState", &InGameManager::_inGameState)
        .Inject("_gameData", &InGameManager::_gameData)
        .Inject("_xpData", &InGameManager::_xpData)
        .Inject("_playerProfile", &InGameManager::_playerProfile)
        .Inject("_analyticsManager", &InGameManager::_analyticsManager)
        .Inject("_buildingsRuntimeSet", &InGameManager::_buildingsRuntimeSet)
        .Inject("_armyDataSet", &InGameManager::_armyDataSet)
        .Inject("_armyRuntimeSet", &InGameManager::_armyRuntimeSet)
        .Inject("_buildingDestroyedEvent", &InGameManager::_buildingDestroyedEvent)
        .Inject("_endGameEvent", &InGameManager::_endGameEvent)
        .Inject("_timeEvent", &InGameManager::_timeEvent);
}

void InGameManager::OnCreated() {
    Listen(_inGameState, &InGameManager::OnStateChanged);
    Listen(_buildingDestroyedEvent, &InGameManager::OnBuildingDestroyed);
    Listen(_timeEvent, &InGameManager::OnTime);
}

void InGameManager::OnStarted() {
    NameArmies();
    // LevelManager sets MATCHMAKING before it loads a level, and FakeMatchMaker then begins the
    // intro. Only a match found IDLE begins its own.
    if (_inGameState->State() == IDLE) _inGameState->SetState(INTRO);
}

// Writes into the shared army assets, so the names of an earlier match are replaced.
void InGameManager::NameArmies() {
    for (const Ref<ArmyData>& army : _armyDataSet->List()) {
        army->armyName =
            army->isPlayer ? _playerProfile->CurrentProfile().name : _randomNameGenerator.GetRandomName(true);
    }
}

// With an introDuration of 2 s and a switchIntroCamDuration of 1 s, PLAYING comes 3 s after INTRO.
void InGameManager::OnStateChanged(InGameState::StateEnum state) {
    switch (state) {
        case INTRO:
            TrackPerformanceOf(IN_GAME_CONTEXT);
            SetStateAfter(CAM_INTRO_SWITCH, _gameData->introDuration);
            break;
        case CAM_INTRO_SWITCH: SetStateAfter(PLAYING, _gameData->switchIntroCamDuration); break;
        case PLAYING: BeginPlay(); break;
        case END_GAME: TrackPerformanceOf(END_GAME_CONTEXT); break;
        default: break;
    }
}

void InGameManager::SetStateAfter(InGameState::StateEnum state, float delay) {
    const auto set = [state](InGameManager& self) {
        // Tested when the delay is over, not when it is set, so a match that has ended meanwhile
        // is not pulled back out of END_GAME.
        if (!self._ended) self._inGameState->SetState(state);
    };
    Sequence::Create().AddDelay(delay).AddAction({this, set}).Run();
}

void InGameManager::BeginPlay() {
    _analyticsManager->SendStartGameEvent();
    // The list is taken once, as play begins. Fallen towers stay in it, because the test for
    // victory compares the rivals that are out with its full size.
    _towersSet.clear();
    for (const Ref<BuildingController>& building : _buildingsRuntimeSet->List()) {
        if (building->GetEntity()->GetEntityBehavior<TowerDefense>()) _towersSet.push_back(building);
    }
}

void InGameManager::OnBuildingDestroyed(Ref<EntityBehavior> building) {
    const auto tower = std::ranges::find_if(_towersSet, [&](const auto& each) { return SameEntity(each, building); });
    // Buildings other than the recorded towers decide nothing, and neither does a tower that falls
    // after the result.
    if (_ended || tower == _towersSet.end()) return;
    const Ref<ArmyData> army = (*tower)->GetArmyData();
    // A tower that is raised again and falls again puts nobody out twice.
    if (_armyRuntimeSet->IsOut(army)) return;

    const bool byTime = _toppledByTime.contains(army);
    const OutCause cause = byTime ? OutCause::TIME_UP : OutCause::TOWER_FELLED;
    // Its hero and soldiers stand down before the result is told, so that none of them is seen to fight on; and its
    // other buildings fall with its tower, whether the blows or the time-up felled it.
    _armyRuntimeSet->PutOut(army, cause, byTime ? nullptr : (*tower)->FelledBy());
    // The army is marked as out by now, so if its tower is reported again while its buildings
    // fall, the IsOut test above stops it.
    Topple(army);
    // The player's fall ends the match however many rivals still stand.
    if (IsPlayers(*tower)) return EndGame(LOST, WinnerOver(**tower), false, cause);
    const auto rivalsOut = std::ranges::count_if(_towersSet, [&](const Ref<BuildingController>& each) {
        return !IsPlayers(each) && _armyRuntimeSet->IsOut(each->GetArmyData());
    });
    // The 1 stands for the player's own tower. With four towers, two rivals out give 3 and play
    // goes on; the third gives 4 and the match is won.
    if (rivalsOut + 1 >= std::ssize(_towersSet)) {
        EndGame(WON, GetPlayerBuildingController()->GetArmyData(), false, cause);
    }
}

void InGameManager::Topple(const Ref<ArmyData>& army) const {
    for (const Ref<BuildingController>& building : _buildingsRuntimeSet->GetBuildingControllers(army)) {
        building->ForceDestroyBuilding();
    }
}

// Names the army to show as winner when the player loses: the rival that felled the tower, else
// the first rival still standing, else the first rival of all. Throws if no rival tower was
// recorded.
Ref<ArmyData> InGameManager::WinnerOver(const BuildingController& playersTower) const {
    const Ref<ArmyData>& felledBy = playersTower.FelledBy();
    if (felledBy && !felledBy->isPlayer) return felledBy;
    // The time-up fells it in no army's name. A rival that is out already has won nothing.
    const auto standing = std::ranges::find_if(
        _towersSet, [&](const Ref<BuildingController>& tower) { return !IsPlayers(tower) && Stands(tower); });
    return standing != _towersSet.end() ? (*standing)->GetArmyData()
                                        : GetFirstOpponentBuildingController()->GetArmyData();
}

// A tower without health counts as standing until its army is out.
bool InGameManager::Stands(const Ref<BuildingController>& tower) const {
    // Between a tower's fall and the word of it, its army is not out yet, but it has lost.
    return !_armyRuntimeSet->IsOut(tower->GetArmyData()) && !(tower->GetHealth() && !tower->GetHealth()->IsAlive());
}

// Searches only _towersSet, which BeginPlay fills, so it throws if called before play.
Ref<BuildingController> InGameManager::GetFirstOpponentBuildingController() const {
    const auto found = std::ranges::find_if_not(_towersSet, IsPlayers);
    if (found == _towersSet.end()) throw Error("No opponent building found");
    return *found;
}

Ref<BuildingController> InGameManager::GetPlayerBuildingController() const {
    const auto found = std::ranges::find_if(_towersSet, IsPlayers);
    if (found == _towersSet.end()) throw Error("No player building found");
    return *found;
}

void InGameManager::OnTime(TimeManager::State state, bool changed, float /*remaining*/) {
    // The changed flag marks the step into ENDED, so later reports of the same state do not topple
    // another army.
    if (state == TimeManager::State::ENDED && changed) EndTimerEndGame();
}

void InGameManager::EndTimerEndGame() {
    std::vector<ArmyStrength> sums = SumHitPoints(_buildingsRuntimeSet->List());
    // An army whose tower has fallen is out already: were it the weakest, the time-up would topple nothing that counts
    // and leave the match without a clock for good.
    std::erase_if(sums, [&](const ArmyStrength& sum) {
        return std::ranges::any_of(_towersSet, [&](const Ref<BuildingController>& tower) {
            return tower->GetArmyData() == sum.army && !Stands(tower);
        });
    });
    if (_ended || sums.empty()) return;

    // On a tie for weakest, minmax returns the first. Sums of 300, 120 and 120 topple the second
    // army.
    const auto [weakest, strongest] = std::ranges::minmax(sums, {}, &ArmyStrength::hitPoints);
    // Lowest equals highest only if all remaining sums are the same, which includes a single army
    // left. That is a draw, credited to the player's army if it is among them.
    if (weakest.hitPoints == strongest.hitPoints) {
        const auto own = std::ranges::find_if(sums, [](const ArmyStrength& sum) { return sum.army->isPlayer; });
        return EndGame(DRAW, own == sums.end() ? nullptr : own->army, true, OutCause::TIME_UP);
    }
    // Recorded before toppling, because OnBuildingDestroyed looks here to tell a time-up from a
    // felled tower. The result, if there is one, comes from there too.
    _toppledByTime.insert(weakest.army);
    Topple(weakest.army);
}

void InGameManager::EndGame(EndGameState endGameState, const Ref<ArmyData>& armyData, bool fromTimeLimit,
                            OutCause decidedBy) {
    // Set before any event goes out, so a listener that brings about another ending cannot replace
    // the first result.
    if (std::exchange(_ended, true)) return;
    _inGameState->SetState(END_GAME);
    _endGameEvent->Trigger(endGameState, armyData, decidedBy);

    // A stored profile may hold any number, so both sums saturate.
    auto& profile = _playerProfile->CurrentProfile();
    const int reward = endGameState == WON ? _xpData->winXp : endGameState == DRAW ? _xpData->drawXp : _xpData->looseXp;
    // The addition is done in double, which holds every int exactly: 2147483640 + 100 would
    // overflow an int, but here reaches TruncateToInt intact.
    profile.xp = TruncateToInt(static_cast<double>(profile.xp) + reward);
    profile.gamesPlayed = TruncateToInt(profile.gamesPlayed + 1.0);
    _playerProfile->Save();

    // Sent after the count was raised, so game_count includes this match. A draw is reported as
    // COMPLETE, like a win.
    _analyticsManager->SendEndGameEvent({.game_count = profile.gamesPlayed, .time_limit_reached = fromTimeLimit},
                                        endGameState == LOST ? COMPLETION_STATUS::FAIL : COMPLETION_STATUS::COMPLETE);
    Sequence::Run({this, [endGameState](InGameManager& self) { self.LeaveMatchScreen(endGameState); }},
                  _gameData->endGameDelay);
}

void InGameManager::LeaveMatchScreen(EndGameState endGameState) {
    // The result is set before the trigger, so the flow has it when it moves on. The number is the
    // enumerator's value plus one, so reordering EndGameState would change what the flow receives.
    GameFlow::Instance()->SetInt(GameFlowParameters::EndState, static_cast<int>(endGameState) + 1);
    GameFlow::Instance()->SetTrigger(GameFlowParameters::OnContinue);
    _inGameState->SetState(END_GAME_COMPLETED);
}

}  // namespace game
