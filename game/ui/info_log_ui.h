#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/match/in_game_manager.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

struct BuildingAttackedEvent;
struct BuildingBuiltEvent;
struct NotEnoughCoinsEvent;
class ResourceRewardData;

/// The news line of a match: who has built, who attacks, who has won. Each message takes the place of the last.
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
    void OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData> shortOf);

    float fadeTime = 0.1f;
    /// Between the fades.
    float displayTime = 0.5f;
    float _endGameDelay = 1;
    bool _showNotEnoughCoins = true;
    /// {0}: the name of what is short.
    std::string _notEnoughText = "Not enough {0}!";
    Ref<Text> infoLogText;
    Ref<CanvasGroup> canvasGroup;
    Ref<InGameState> _inGameState;
    Ref<EndGameEvent> _endGameEvent;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<BuildingAttackedEvent> _buildingAttackedEvent;
    Ref<NotEnoughCoinsEvent> _notEnoughCoinsEvent;
};

}  // namespace game
