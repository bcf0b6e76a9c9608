#include "game/ui/info_log_ui.h"

#include <fmt/format.h>
#include "core/toolkit/text.h"
#include "engine/ui/text_layout.h"
#include "game/army/army_controller.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/unit_builder_events.h"
#include "game/hero/player_controller.h"
#include "game/resources/resource_reward_data.h"
#include "game/units/unit_controller.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

namespace {

std::string InColorOf(const ArmyData& army, std::string_view text) {
    return fmt::format("<color #{}>{}</color>", army.color.ToHex(), EscapeTags(text));
}

std::string NameOf(const ArmyData& army) { return InColorOf(army, army.armyName); }

std::string WithName(std::string_view text, std::string_view name) { return ReplaceAll(text, "{0}", name); }

const ArmyData& AttackingArmy(const Entity& attacker) {
    if (const Ref<ArmyData> army = ArmyOf(attacker)) return *army;
    throw Error("From doesn't have army information");
}

}  // namespace

void InfoLogUI::Describe(Type<InfoLogUI>& type) {
    type.Name("UI.InfoLogUI")
        .Field("fadeTime", &InfoLogUI::fadeTime)
        .Field("displayTime", &InfoLogUI::displayTime)
        .Field("_endGameDelay", &InfoLogUI::_endGameDelay)
        .Field("_showNotEnoughCoins", &InfoLogUI::_showNotEnoughCoins)
        .Field("_notEnoughText", &InfoLogUI::_notEnoughText)
        .Field("infoLogText", &InfoLogUI::infoLogText)
        .Sibling("canvasGroup", &InfoLogUI::canvasGroup)
        .Inject("_inGameState", &InfoLogUI::_inGameState)
        .Inject("_endGameEvent", &InfoLogUI::_endGameEvent)
        .Inject("_buildingBuiltEvent", &InfoLogUI::_buildingBuiltEvent)
        .Inject("_buildingAttackedEvent", &InfoLogUI::_buildingAttackedEvent)
        .Inject("_notEnoughCoinsEvent", &InfoLogUI::_notEnoughCoinsEvent);
}

void InfoLogUI::OnCreated() {
    Require(infoLogText, "infoLogText");
    Require(canvasGroup, "canvasGroup");
    Listen(_endGameEvent, &InfoLogUI::OnEndGame);
    Listen(_buildingBuiltEvent, &InfoLogUI::OnBuildingBuilt);
    Listen(_buildingAttackedEvent, &InfoLogUI::OnBuildingAttacked);
    Listen(_notEnoughCoinsEvent, &InfoLogUI::OnNotEnoughCoins);
    canvasGroup->SetAlpha(0);
}

void InfoLogUI::InfoLogMessage(std::string message, float delay) {
    infoLogText->SetText(std::move(message));
    Tween::KillAll(canvasGroup);
    canvasGroup->SetAlpha(0);
    TweenHelper::BumpTween(GetTransform(), Vec3(1), 1.2f, 0.1f);
    Tween::On(canvasGroup).Fade(1, fadeTime).Wait(displayTime).Fade(0, fadeTime).Delay(delay);
}

void InfoLogUI::OnBuildingBuilt(Ref<EntityBehavior> built) {
    if (!_inGameState->IsPlaying()) return;
    const BuildingController& building = *built->GetEntity()->GetEntityBehavior<BuildingController>();
    if (building.GetArmyData()->isPlayer) return;
    InfoLogMessage(
        fmt::format("{} has built {}", NameOf(*building.GetArmyData()), building.GetBuildingData()->buildingName), 0);
}

void InfoLogUI::OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker) {
    // A shot that lands after the result must not wipe it from the line.
    if (!attacker || !building->GetArmyData()->isPlayer || _inGameState->State() >= InGameState::StateEnum::END_GAME)
        return;
    InfoLogMessage(fmt::format("{} attacked your {}!", NameOf(AttackingArmy(*attacker->GetEntity())),
                               building->GetBuildingData()->buildingName),
                   0);
}

void InfoLogUI::OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause) {
    switch (result) {
        using enum InGameManager::EndGameState;
        case LOST: return InfoLogMessage(NameOf(*winner) + " won the game!", _endGameDelay);
        case WON: return InfoLogMessage(InColorOf(*winner, "YOU") + " won the game!", _endGameDelay);
        case DRAW: return InfoLogMessage("It's a draw!", _endGameDelay);
    }
}

void InfoLogUI::OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData> shortOf) {
    if (_showNotEnoughCoins && PlayerController::IsPlayer(buyer)) {
        InfoLogMessage(WithName(_notEnoughText, EscapeTags(shortOf->displayName)), 0);
    }
}

}  // namespace game
