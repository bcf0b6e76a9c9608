#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/match/in_game_manager.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

struct ArmyOutEvent;
struct BuildingAttackedEvent;
struct BuildingBuiltEvent;
struct NotEnoughCoinsEvent;
class ResourceRewardData;

/// The news line of a match: who has built, who attacks, who is out and how the match ended. Each message takes the
/// place of the last. In its texts, {0} stands for a name, and {1} for a second one.
class InfoLogUI : public Component {
public:
    static void Describe(Type<InfoLogUI>& type);

    void InfoLogMessage(std::string message, float delay);

protected:
    void OnCreated() override;

private:
    void OnBuildingBuilt(Ref<EntityBehavior> built);
    void OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker);
    void OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause decidedBy);
    void OnArmyOut(Ref<ArmyData> army, OutCause cause, Ref<ArmyData> felledBy);
    void OnTime(TimeManager::State state, bool changed, float remaining);
    void OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData> shortOf);

    float fadeTime = 0.1f;
    /// Between the fades.
    float displayTime = 0.5f;
    float _endGameDelay = 1;
    bool _showNotEnoughCoins = true;
    std::string _wonText = "{0} won the game!";
    /// What the player is called in the line of his win.
    std::string _youText = "YOU";
    std::string _felledYourTowerText = "{0} felled your tower!";
    std::string _youWeakestText = "You were the weakest: you are out!";
    std::string _weakestText = "{0}, the weakest, is out!";
    /// {0}: the army whose blow felled the tower; {1}: the army that is out.
    std::string _felledTowerText = "{0} felled {1}'s tower: {1} is out!";
    /// When no army's blow felled it.
    std::string _towerFellText = "{0}'s tower fell: {0} is out!";
    std::string _drawText = "It's a draw!";
    /// Shown at the first sudden death that a profile meets, and never again. {0}: its seconds.
    std::string _suddenDeathText = "Sudden death: in {0} s, the weakest goes out!";
    /// So that it does not come while the clock's own word for the sudden death covers it.
    float _suddenDeathDelay = 1.5f;
    /// {0}: the name of what is short.
    std::string _notEnoughText = "Not enough {0}!";
    Ref<Text> infoLogText;
    Ref<CanvasGroup> canvasGroup;
    Ref<InGameState> _inGameState;
    Ref<EndGameEvent> _endGameEvent;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<BuildingAttackedEvent> _buildingAttackedEvent;
    Ref<NotEnoughCoinsEvent> _notEnoughCoinsEvent;
    Ref<ArmyOutEvent> _armyOutEvent;
    Ref<TimeEvent> _timeEvent;
};

}  // namespace game
