/*
 * Turns match events into short messages and shows them one at a time. Each handler filters out
 * what need not be told, fills a template and hands the text to InfoLogMessage, which replaces the
 * line being shown. Names and display names pass through EscapeTags on the way, because the label
 * reads the colour tags put around army names. News of new buildings and of rivals going out is
 * told only during play, and attacks are no longer told once the match has ended.
 */
#include "game/ui/info_log_ui.h"

#include <fmt/format.h>
#include "core/storage/data_cache.h"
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

// Only the text is escaped, so the colour tag works while a tag typed into an army name shows as
// plain characters.
std::string InColorOf(const ArmyData& army, std::string_view text) {
    return fmt::format("<color #{}>{}</color>", army.color.ToHex(), EscapeTags(text));
}

std::string NameOf(const ArmyData& army) { return InColorOf(army, army.armyName); }

/// Whether this profile has been told what a sudden death decides.
constexpr const char* SUDDEN_DEATH_TOLD = "sudden_death_told";

// Replaces every {0}, so "{0}'s tower fell: {0} is out!" gets the name twice.
std::string WithName(std::string_view text, std::string_view name) { return ReplaceAll(text, "{0}", name); }

/// In one pass, so that a name which reads "{1}" stays as it is.
std::string WithNames(std::string_view text, std::string_view first, std::string_view second) {
    std::string named;
    for (std::size_t at = 0; at < text.size();) {
        // Near the end substr returns fewer than three characters, so a cut-off "{0" matches
        // nothing and is copied as it stands.
        if (text.substr(at, 3) == "{0}" || text.substr(at, 3) == "{1}") {
            // Given "{0} felled {1}'s tower" and the names "{1}" and "Bo", the result is "{1}
            // felled Bo's tower": the index moves on through the template, and a name that was put
            // in is not scanned again.
            named += text[at + 1] == '0' ? first : second;
            at += 3;
        } else {
            named += text[at++];
        }
    }
    return named;
}

const ArmyData& AttackingArmy(const Entity& attacker) {
    // The caller needs an army to name, so an attacker without one is an error here and not an
    // empty result.
    if (const Ref<ArmyData> army = ArmyOf(attacker)) return *army;
    throw Error("From doesn't have army information");
}

}  // namespace

void InfoLogUI::Describe(Type<InfoLogUI>& type) {
    type.Name("UI.InfoLogUI")
        .Field("fadeTime", &InfoLogUI::fadeTime, AtLeast{0, "a time cannot be negative"})
        .Field("displayTime", &InfoLogUI::displayTime, AtLeast{0, "a time cannot be negative"})
        .Field("_endGameDelay", &InfoLogUI::_endGameDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_showNotEnoughCoins", &InfoLogUI::_showNotEnoughCoins)
        .Field("_wonText", &InfoLogUI::_wonText)
        .Field("_youText", &InfoLogUI::_youText)
        .Field("_felledYourTowerText", &InfoLogUI::_felledYourTowerText)
        .Field("_youWeakestText", &InfoLogUI::_youWeakestText)
        .Field("_weakestText", &InfoLogUI::_weakestText)
        .Field("_felledTowerText", &InfoLogUI::_felledTowerText)
        .Field("_towerFellText", &InfoLogUI::_towerFellText)
        .Field("_drawText", &InfoLogUI::_drawText)
        .Field("_suddenDeathText", &InfoLogUI::_suddenDeathText)
        .Field("_suddenDeathDelay", &InfoLogUI::_suddenDeathDelay)
        .Field("_notEnoughText", &InfoLogUI::_notEnoughText)
        .Field("infoLogText", &InfoLogUI::infoLogText)
        .Sibling("canvasGroup", &InfoLogUI::canvasGroup)
        .Inject("_inGameState", &InfoLogUI::_inGameState)
        .Inject("_endGameEvent", &InfoLogUI::_endGameEvent)
        .Inject("_buildingBuiltEvent", &InfoLogUI::_buildingBuiltEvent)
        .Inject("_buildingAttackedEvent", &InfoLogUI::_buildingAttackedEvent)
        .Inject("_notEnoughCoinsEvent", &InfoLogUI::_notEnoughCoinsEvent)
        .Inject("_armyOutEvent", &InfoLogUI::_armyOutEvent)
        .Inject("_timeEvent", &InfoLogUI::_timeEvent);
}

void InfoLogUI::OnCreated() {
    Require(infoLogText, "infoLogText");
    Require(canvasGroup, "canvasGroup");
    Listen(_endGameEvent, &InfoLogUI::OnEndGame);
    Listen(_buildingBuiltEvent, &InfoLogUI::OnBuildingBuilt);
    Listen(_buildingAttackedEvent, &InfoLogUI::OnBuildingAttacked);
    Listen(_notEnoughCoinsEvent, &InfoLogUI::OnNotEnoughCoins);
    Listen(_armyOutEvent, &InfoLogUI::OnArmyOut);
    Listen(_timeEvent, &InfoLogUI::OnTime);
    // The line stays invisible until the first message.
    canvasGroup->SetAlpha(0);
}

void InfoLogUI::InfoLogMessage(std::string message, float delay) {
    infoLogText->SetText(std::move(message));
    // The old fade has to go first, or it would keep changing the alpha under the new message. The
    // alpha then starts from 0 even if the last message was still up.
    Tween::KillAll(canvasGroup);
    canvasGroup->SetAlpha(0);
    TweenHelper::BumpTween(GetTransform(), Vec3(1), 1.2f, 0.1f);
    // With the default times a message lasts 0.1 + 0.5 + 0.1 = 0.7 s after its delay. The text and
    // alpha were already reset above, so a delayed message takes the earlier one off the screen at
    // once.
    Tween::On(canvasGroup).Fade(1, fadeTime).Wait(displayTime).Fade(0, fadeTime).Delay(delay);
}

void InfoLogUI::OnBuildingBuilt(Ref<EntityBehavior> built) {
    if (!_inGameState->IsPlaying()) return;
    const BuildingController& building = *built->GetEntity()->GetEntityBehavior<BuildingController>();
    // Only what rivals build is news; the player knows his own buildings.
    if (building.GetArmyData()->isPlayer) return;
    InfoLogMessage(
        fmt::format("{} has built {}", NameOf(*building.GetArmyData()), building.GetBuildingData()->buildingName), 0);
}

// Reports attacks on the player's buildings only. Without an attacker there is no army to name, so
// nothing is shown. The state test relies on the order of the enum: END_GAME and whatever follows
// it count as over.
void InfoLogUI::OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker) {
    // A shot that lands after the result must not wipe it from the line.
    if (!attacker || !building->GetArmyData()->isPlayer || _inGameState->State() >= InGameState::StateEnum::END_GAME)
        return;
    InfoLogMessage(fmt::format("{} attacked your {}!", NameOf(AttackingArmy(*attacker->GetEntity())),
                               building->GetBuildingData()->buildingName),
                   0);
}

// Results wait for _endGameDelay before they fade in. A loss at time-up has a fixed text and does
// not read the winner. A win says YOU in the winning army's colour, where other messages would
// give the army's name.
void InfoLogUI::OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause decidedBy) {
    switch (result) {
        using enum InGameManager::EndGameState;
        // Nobody has won yet when the player goes out while two rivals stand.
        case LOST:
            return InfoLogMessage(
                decidedBy == OutCause::TIME_UP ? _youWeakestText : WithName(_felledYourTowerText, NameOf(*winner)),
                _endGameDelay);
        case WON: return InfoLogMessage(WithName(_wonText, InColorOf(*winner, _youText)), _endGameDelay);
        case DRAW: return InfoLogMessage(_drawText, _endGameDelay);
    }
}

// The cause picks the text: an army out at time-up is named alone, as is one whose tower fell to
// no known army, and otherwise both the feller and the fallen are named.
void InfoLogUI::OnArmyOut(Ref<ArmyData> army, OutCause cause, Ref<ArmyData> felledBy) {
    // The player's own going out is told with the result, which follows at once.
    if (army->isPlayer || !_inGameState->IsPlaying()) return;
    if (cause == OutCause::TIME_UP) return InfoLogMessage(WithName(_weakestText, NameOf(*army)), 0);
    if (!felledBy) return InfoLogMessage(WithName(_towerFellText, NameOf(*army)), 0);
    // If the player felled the tower, the line says YOU in his army's colour instead of his army's
    // name.
    const std::string feller = felledBy->isPlayer ? InColorOf(*felledBy, _youText) : NameOf(*felledBy);
    InfoLogMessage(WithNames(_felledTowerText, feller, NameOf(*army)), 0);
}

// Told on the change into overtime and not on later ticks of it, and only if the stored flag is
// not yet set. The seconds are rounded up, so 29.2 left reads as 30.
void InfoLogUI::OnTime(TimeManager::State state, bool changed, float remaining) {
    if (state != TimeManager::State::OVER_TIME || !changed || DataCache::GetBool(SUDDEN_DEATH_TOLD)) return;
    // The flag is stored and saved before the message is shown, so later matches find it set, even
    // after a restart.
    DataCache::SetBool(SUDDEN_DEATH_TOLD, true);
    DataCache::Save();
    // Nobody goes out before the sudden death's own clock has run out, so the line says when.
    InfoLogMessage(WithName(_suddenDeathText, std::to_string(CeilToInt(remaining))), _suddenDeathDelay);
}

void InfoLogUI::OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData> shortOf) {
    // A rival that runs short is not reported.
    if (_showNotEnoughCoins && PlayerController::IsPlayer(buyer)) {
        InfoLogMessage(WithName(_notEnoughText, EscapeTags(shortOf->displayName)), 0);
    }
}

}  // namespace game
