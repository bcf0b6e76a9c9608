/*
 * Builds one card for each unit in the barracks data and passes match states, the builder's range
 * and the hero's death on to the cards. Two separate conditions drive what is seen: `_open`
 * follows the hero's range and decides the cards' intro or outro and whether touches are caught,
 * while `_barracksStands` is checked again in each Update and fades the whole shop. The hint
 * depends on both, so Open, Close and Update each fade it.
 */
#include "game/ui/barracks_ui.h"

#include "game/army/army_controller.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/hero/player_controller.h"
#include "game/ui/barracks_ui_item.h"
#include "game/units/unit_data.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

void BarracksUI::Describe(Type<BarracksUI>& type) {
    type.Name("Building.UI.BarracksUI")
        .Inject("_barracksData", &BarracksUI::_barracksData)
        .Field("_itemTemplate", &BarracksUI::_itemTemplate)
        .Field("_itemsParent", &BarracksUI::_itemsParent)
        .Field("_toHideOnActive", &BarracksUI::_toHideOnActive)
        .Sibling("_canvasGroup", &BarracksUI::_canvasGroup)
        .Inject("_unitBuilderUpdateEvent", &BarracksUI::_unitBuilderUpdateEvent)
        .Inject("_armyControllerKilledEvent", &BarracksUI::_armyControllerKilledEvent)
        .Inject("_inGameState", &BarracksUI::_inGameState)
        .Inject("_barracksControllerRuntimeSet", &BarracksUI::_barracksControllerRuntimeSet);
}

void BarracksUI::OnCreated() {
    Require(_itemTemplate, "_itemTemplate");
    Require(_itemsParent, "_itemParent");
    Require(_canvasGroup, "_canvasGroup");
    Listen(_unitBuilderUpdateEvent, &BarracksUI::OnBuilderUpdated);
    Listen(_armyControllerKilledEvent, &BarracksUI::OnHeroKilled);
    Listen(_inGameState, &BarracksUI::OnStateChanged);
    // The shop starts closed, as `_open` does, so its canvas must let touches through until Open.
    _canvasGroup->SetBlocksRaycasts(false);
    for (const Ref<UnitData>& unit : _barracksData->units) {
        const Ref<BarracksUIItem> item = Instantiate(_itemTemplate, {.parent = _itemsParent});
        item->Init(unit);
        _barracksUIItems.push_back(item);
    }
}

void BarracksUI::OnStateChanged(InGameState::StateEnum state) {
    // Close comes first because it may start outros on the cards; HideItems and Display then
    // cancel those that are still waiting, so the later call decides what a card shows.
    Close();
    if (state == InGameState::StateEnum::INTRO) HideItems();
    if (state != InGameState::StateEnum::PLAYING) return;
    for (float delay = 0; const Ref<BarracksUIItem>& item : _barracksUIItems) {
        item->Display(delay);
        delay += DISPLAY_DELAY;
    }
}

void BarracksUI::OnBuilderUpdated(Ref<UnitBuilderController> builder, UnitBuilderState state) {
    if (!_inGameState->IsPlaying() || !PlayerController::IsPlayer(builder)) return;
    if (!builder->GetEntity()->GetEntityBehavior<ArmyController>()->GetArmyData()->isPlayer) return;
    if (state == UnitBuilderState::IN_RANGE) Open(builder);
    if (state == UnitBuilderState::OUT_OF_RANGE) Close();
}

void BarracksUI::OnHeroKilled(Ref<ArmyController> hero) {
    if (!PlayerController::IsPlayer(hero)) return;
    // Its backpack dies with it; the cards follow the next hero once it comes.
    for (const Ref<BarracksUIItem>& item : _barracksUIItems) item->ForgetBuilder();
    // Close returns early when the shop is shut already, so the cards were told to forget their
    // builder outside it.
    Close();
}

void BarracksUI::Update() {
    const bool stands = PlayersBarracksStands();
    // Storing the new value while comparing it starts a fade only in the frame of a change.
    // HintAlpha reads `_barracksStands`, so the store must also come before the hint's fade below.
    if (std::exchange(_barracksStands, stands) == stands) return;
    FadeTo(*_canvasGroup, stands ? 1 : 0, FADE_TIME);
    // While the shop is open the hint has been faded to 0 and must stay there; Close brings it
    // back.
    if (_toHideOnActive && !_open) FadeTo(*_toHideOnActive, HintAlpha(), FADE_TIME);
}

bool BarracksUI::PlayersBarracksStands() const {
    return std::ranges::any_of(_barracksControllerRuntimeSet->List(), [](const Ref<BarracksController>& barracks) {
        const BuildingController& building = *barracks->GetBuildingController();
        return building.GetArmyData() && building.GetArmyData()->isPlayer && building.Completed();
    });
}

void BarracksUI::HideItems() {
    for (const Ref<BarracksUIItem>& item : _barracksUIItems) item->Hide();
}

void BarracksUI::Open(const Ref<UnitBuilderController>& builder) {
    _open = true;
    if (_toHideOnActive) FadeTo(*_toHideOnActive, 0, FADE_TIME);
    _canvasGroup->SetBlocksRaycasts(true);
    for (float delay = 0; const Ref<BarracksUIItem>& item : _barracksUIItems) {
        // Opening twice replays nothing: a card that is open already takes the builder and skips
        // the animation. Cards start 0.05 s apart, at 0, 0.05, 0.1 and so on.
        item->Intro(builder, delay);
        delay += INTRO_OUTRO_DELAY;
    }
}

void BarracksUI::Close() {
    if (!std::exchange(_open, false)) return;
    if (_toHideOnActive) FadeTo(*_toHideOnActive, HintAlpha(), FADE_TIME);
    _canvasGroup->SetBlocksRaycasts(false);
    for (float delay = 0; const Ref<BarracksUIItem>& item : _barracksUIItems) {
        item->Outro(false, delay);
        delay += INTRO_OUTRO_DELAY;
    }
}

}  // namespace game
