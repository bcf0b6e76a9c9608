/*
 * Runs the matchmaking screen from three signals. Entering the match state resets the seats, the
 * count and the tip; each joined player fills the next seat; the end of matchmaking fades the
 * screen out. `_filledSlots` is both the number of players joined and the index of the next free
 * slot.
 */
#include "game/ui/waiting_for_opponents_ui.h"

#include <fmt/format.h>
#include "core/toolkit/collections.h"
#include "game/match/game_data.h"
#include "game/match/tips_data.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

void WaitingForOpponentsSlotUI::Describe(Type<WaitingForOpponentsSlotUI>& type) {
    type.Name("UI.WaitingForOpponentsSlotUI").Field("full", &WaitingForOpponentsSlotUI::full);
}

void WaitingForOpponentsSlotUI::OnCreated() {
    // Fails at creation rather than at the first SetIsFull, which uses it unchecked.
    if (!full) throw ArgumentError("missing full");
}

void WaitingForOpponentsSlotUI::SetIsFull(bool isFull) {
    _isFull = isFull;
    full->GetSceneObject().SetActive(isFull);
}

void WaitingForOpponentsUI::Describe(Type<WaitingForOpponentsUI>& type) {
    type.Name("UI.WaitingForOpponentsUI")
        .Sibling("_canvasGroup", &WaitingForOpponentsUI::_canvasGroup)
        .Field("slots", &WaitingForOpponentsUI::slots)
        .Field("slotsText", &WaitingForOpponentsUI::slotsText)
        .Field("tipsText", &WaitingForOpponentsUI::tipsText)
        .Field("gameState", &WaitingForOpponentsUI::gameState)
        .Inject("tipsData", &WaitingForOpponentsUI::tipsData)
        .Inject("_gameData", &WaitingForOpponentsUI::_gameData)
        .Inject("_playerJoinedEvent", &WaitingForOpponentsUI::_playerJoinedEvent)
        .Inject("_matchmakingCompletedEvent", &WaitingForOpponentsUI::_matchmakingCompletedEvent);
}

void WaitingForOpponentsUI::OnCreated() {
    if (!slotsText) throw ArgumentError("missing slotsText");
    if (!gameState) throw ArgumentError("missing gameState");
    Require(_canvasGroup, "_canvasGroup");
    Listen(gameState, &GameState::onEnable, {this, &WaitingForOpponentsUI::OnMatchEntered});
    Listen(_playerJoinedEvent, &WaitingForOpponentsUI::OnPlayerJoined);
    Listen(_matchmakingCompletedEvent, &WaitingForOpponentsUI::OnMatchmakingCompleted);
    // Hidden until OnMatchEntered reads how many seats the match has.
    for (const auto& slot : slots) slot->GetSceneObject().SetActive(false);
}

void WaitingForOpponentsUI::OnMatchEntered() {
    // An earlier matchmaking may have faded the group to 0.
    _canvasGroup->SetAlpha(1);
    _filledSlots = 0;
    const int seats = _gameData->seats;
    // Too few slots is logged but does not stop the screen: with 8 seats and 6 slots, six are
    // shown and the text still counts to 8.
    if (std::ssize(slots) < seats)
        Log::Error(fmt::format("missing slots need at least {} have {}", seats, slots.size()));
    // Slots beyond the seats are switched off: with 10 slots and 8 seats, indices 8 and 9 are
    // hidden.
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i]->GetSceneObject().SetActive(i < seats);
        slots[i]->SetIsFull(false);
    }
    ShowCount();

    const std::vector<std::string>& tips = tipsData->tips;
    tipsText->GetSceneObject().SetActive(!tips.empty());
    // A random pick needs at least one tip, hence the check; with none, the text object is hidden
    // above.
    if (!tips.empty()) tipsText->SetText("TIP: " + ListExtension::RandomElement(tips));
}

void WaitingForOpponentsUI::OnPlayerJoined() {
    // A join beyond the last slot fills nothing but is still counted: with 6 slots, the seventh
    // join finds index 6 out of range and the text shows 7.
    if (_filledSlots < std::ssize(slots)) slots[_filledSlots]->SetIsFull(true);
    ++_filledSlots;
    ShowCount();
}

void WaitingForOpponentsUI::OnMatchmakingCompleted() {
    FadeTo(*_canvasGroup, 0, FADE_TIME);
    // Input is cut at once and not after the fade, so that the vanishing screen does not catch
    // touches.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void WaitingForOpponentsUI::ShowCount() { slotsText->SetText(fmt::format("{} / {}", _filledSlots, _gameData->seats)); }

}  // namespace game
