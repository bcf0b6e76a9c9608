/*
 * Swaps levels each time the play state is enabled. LoadLevel moves the match to MATCHMAKING and
 * calls UnloadLevel, which clears the shared sets and unloads the old scene; LoadNextLevel then
 * draws a level and loads its scene asynchronously. Success is announced by an event, while
 * failure goes through GiveUp, which cancels the match. _selectedLevel ties the steps together: it
 * names the scene to unload until LoadNextLevel overwrites it.
 */
#include "game/level/level_manager.h"

#include <fmt/format.h>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/army/army_data.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/economy/market_controller.h"
#include "game/match/in_game_state.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "game/units/runtime_target_data.h"
#include "gameplay/flow/game_flow.h"
#include "gameplay/flow/game_state.h"
#include "gameplay/pool/objects_pool.h"

namespace game {

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Name("Level.Behaviour.LevelManager")
        .Field("_playGameState", &LevelManager::_playGameState)
        .Inject("_inGameState", &LevelManager::_inGameState)
        .Inject("_levelDataSet", &LevelManager::_levelDataSet)
        .Inject("_buildingControllerRuntimeSet", &LevelManager::_buildingControllerRuntimeSet)
        .Inject("_armyRuntimeSet", &LevelManager::_armyRuntimeSet)
        .Inject("_barracksControllerRuntimeSet", &LevelManager::_barracksControllerRuntimeSet)
        .Inject("_resourcesControllerIngameSet", &LevelManager::_resourcesControllerIngameSet)
        .Inject("_marketControllerRuntimeSet", &LevelManager::_marketControllerRuntimeSet)
        .Inject("_towerDefenseRuntimeSet", &LevelManager::_towerDefenseRuntimeSet)
        .Inject("_resourcesRewardIngameSet", &LevelManager::_resourcesRewardIngameSet)
        .Inject("_runtimeTargetData", &LevelManager::_runtimeTargetData)
        .Inject("_armyDataSet", &LevelManager::_armyDataSet)
        .Inject("_levelLoadedEvent", &LevelManager::_levelLoadedEvent)
        .Inject("_levelLoadFailedEvent", &LevelManager::_levelLoadFailedEvent);
}

void LevelManager::OnCreated() {
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // _playGameState is bound as a plain field, not injected like the rest, so it is checked
    // before its event is used below.
    Require(_playGameState, "playGameState");
    _inGameState->SetState(InGameState::StateEnum::IDLE);
    _playGameState->onEnable.AddListener({this, &LevelManager::LoadLevel});
}

void LevelManager::OnDestroyed() {
    // Tested because OnCreated may have found no state to listen to.
    if (_playGameState) _playGameState->onEnable.RemoveListener({this, &LevelManager::LoadLevel});
}

// The count is tested before the state changes, so an empty set never puts the match into
// MATCHMAKING.
void LevelManager::LoadLevel() {
    if (_levelDataSet->Count() == 0) {
        // The error still goes to the flow that entered the match screen, but the player is not left on it.
        _levelLoadFailedEvent->Trigger({});
        GameFlow::Instance()->SetTrigger(GameFlowParameters::OnCancel);
        throw ArgumentError("no level to load");
    }
    _inGameState->SetState(InGameState::StateEnum::MATCHMAKING);
    UnloadLevel();
}

void LevelManager::UnloadLevel() {
    // Before the first match there is no scene to unload, so loading starts at once.
    if (!_selectedLevel) return LoadNextLevel();

    // The pool, the sets and the armies are emptied before the next level is asked for, so its
    // objects do not join entries left by the last match.
    ObjectsPool::Instance()->Clean();
    _buildingControllerRuntimeSet->Clear();
    _barracksControllerRuntimeSet->Clear();
    _resourcesControllerIngameSet->Clear();
    _marketControllerRuntimeSet->Clear();
    _towerDefenseRuntimeSet->Clear();
    _armyRuntimeSet->Clear();
    _resourcesRewardIngameSet->Clear();
    _runtimeTargetData->Clear();
    ClearArmies();
    // LoadNextLevel is passed as the callback of the unloading, so the next load waits for it. The
    // scene has to be looked up now, while _selectedLevel still names the old level.
    Scenes::Unload(Scenes::Find(_selectedLevel->scene), {this, &LevelManager::LoadNextLevel});
}

void LevelManager::ClearArmies() {
    for (const Ref<ArmyData>& army : _armyDataSet->List()) army->Clear();
}

void LevelManager::LoadNextLevel() {
    _selectedLevel = _levelDataSet->GetRandom();
    // A set can have entries and still yield an unset one. _selectedLevel is then null, so the
    // next attempt skips the unloading, which has been done already.
    if (!_selectedLevel) {
        Log::Error(fmt::format("A level of {} could not be loaded: it is not set", _levelDataSet->Path()));
        return GiveUp();
    }
    // The error callback holds its own reference to the level, so the log names the one that was
    // asked for even if _selectedLevel has changed by then.
    Scenes::LoadAsync(_selectedLevel->scene, {this, &LevelManager::OnSceneLoaded},
                      {this, [level = _selectedLevel](LevelManager& self, std::exception_ptr error) {
                           Log::Exception(error, fmt::format("The level {} could not be loaded from \"{}\"",
                                                             level->Path(), level->scene.ScenePath()));
                           self.GiveUp();
                       }});
}

void LevelManager::OnSceneLoaded(Ref<Scene> scene) {
    if (scene) _levelLoadedEvent->Trigger(_selectedLevel);
}

void LevelManager::GiveUp() {
    // Set first, so that listeners to the failure event already find the match IDLE.
    _inGameState->SetState(InGameState::StateEnum::IDLE);
    _levelLoadFailedEvent->Trigger(_selectedLevel);
    GameFlow::Instance()->SetTrigger(GameFlowParameters::OnCancel);
}

}  // namespace game
