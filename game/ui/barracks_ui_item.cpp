/*
 * Runs one card through its states, from INTRO to DEFAULT or DISABLED and on to OUTRO, and turns
 * presses into purchases. Buy only announces a purchase; the card hears its own event in
 * OnUnitBuy, plays the clip and locks its state until the clip ends. Inventory updates reach
 * UpdateCanBuy, which repaints the card and moves it between DEFAULT and DISABLED. Delayed
 * transitions share one handle and a held purchase has another, so each can be stopped without the
 * other.
 */
#include "game/ui/barracks_ui_item.h"

#include <fmt/format.h>
#include "core/toolkit/text.h"
#include "engine/math/name_hash.h"
#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/common/pointer_forwarder.h"
#include "game/hero/player_controller.h"
#include "game/resources/resource_reward_data.h"
#include "game/units/unit_data.h"

namespace game {

namespace {

const int BUY_ANIM = NameHash("Buy");
const int DISABLED_ANIM = NameHash("Disabled");
const int DEFAULT_ANIM = NameHash("Default");
const int INTRO_ANIM = NameHash("Intro");
const int OUTRO_ANIM = NameHash("Outro");
const int HIDDEN_ANIM = NameHash("Hidden");
const int NOT_ENOUGH_COINS_ANIM = NameHash("NotEnoughCoins");
const int DISPLAY_ANIM = NameHash("Display");

}  // namespace

void BarracksUIItem::ColorizableItem::Describe(Type<ColorizableItem>& type) {
    type.Name("Building.UI.BarracksUIItem.ColorizableItem")
        .Field("color", &ColorizableItem::color)
        .Field("graphic", &ColorizableItem::graphic);
}

void BarracksUIItem::ColorizableItems::Describe(Type<ColorizableItems>& type) {
    type.Name("Building.UI.BarracksUIItem.ColorizableItems").Field("colorizables", &ColorizableItems::colorizables);
}

void BarracksUIItem::ColorizableItems::SetActive() const {
    for (const ColorizableItem& item : colorizables) item.SetActive();
}

void BarracksUIItem::Describe(Type<BarracksUIItem>& type) {
    type.Name("Building.UI.BarracksUIItem")
        .Field("_notEnoughCoinsColor", &BarracksUIItem::_notEnoughCoinsColor)
        .Field("_goBackToTowerColor", &BarracksUIItem::_goBackToTowerColor)
        .Field("_notEnoughText", &BarracksUIItem::_notEnoughText)
        .Field("_goBackToTowerText", &BarracksUIItem::_goBackToTowerText)
        .Field("enableColorizableItems", &BarracksUIItem::enableColorizableItems)
        .Field("disableColorizableItems", &BarracksUIItem::disableColorizableItems)
        .Field("_nameText", &BarracksUIItem::_nameText)
        .Field("_priceText", &BarracksUIItem::_priceText)
        .Field("_tooltipText", &BarracksUIItem::_tooltipText)
        .Field("_unitImage", &BarracksUIItem::_unitImage)
        .Field("_unitIcon", &BarracksUIItem::_unitIcon)
        .Field("_currencyIcon", &BarracksUIItem::_currencyIcon)
        .Sibling("_animator", &BarracksUIItem::_animator)
        .Field("_notEnoughCoinsAnimator", &BarracksUIItem::_notEnoughCoinsAnimator)
        .Sibling("_pointerForwarder", &BarracksUIItem::_pointerForwarder)
        .Inject("_unitBuyEvent", &BarracksUIItem::_unitBuyEvent)
        .Inject("_notEnoughCoinsEvent", &BarracksUIItem::_notEnoughCoinsEvent)
        .Inject("_inventoryUpdatedEvent", &BarracksUIItem::_inventoryUpdatedEvent)
        .Inject("_inventoryData", &BarracksUIItem::_inventoryData);
}

void BarracksUIItem::OnCreated() {
    Require(_nameText, "_nameText");
    Require(_unitImage, "_icon");
    Require(_currencyIcon, "_currencyIcon");
    Require(_priceText, "_priceText");
    if (!_tooltipText) throw ArgumentError("Mssing _tooltipText");
    Require(_pointerForwarder, "_pointerForwarder");
    Require(_unitIcon, "_unitIcon");
    _animatorOptimizer.emplace(_animator, this);
    if (_notEnoughCoinsAnimator) _notEnoughCoinsOptimizers.emplace(_notEnoughCoinsAnimator, this);

    Listen(_unitBuyEvent, &BarracksUIItem::OnUnitBuy);
    Listen(_notEnoughCoinsEvent, &BarracksUIItem::OnNotEnoughCoins);
    Listen(_inventoryUpdatedEvent, &BarracksUIItem::OnInventoryUpdated);
    _pointerForwarder->onPointerDown.AddListener({this, &BarracksUIItem::OnPointerDown});
    _pointerForwarder->onPointerUp.AddListener({this, &BarracksUIItem::StopBuyRoutine});
    // A finger that slides off the card ends the hold just as lifting it does.
    _pointerForwarder->onPointerExit.AddListener({this, &BarracksUIItem::StopBuyRoutine});
}

// Must run before the card can sell: CanBuy answers no without unit data. The amount printed here
// as the price is the same field that CanBuy checks.
void BarracksUIItem::Init(const Ref<UnitData>& unitData) {
    _unitData = unitData;
    _nameText->SetText(unitData->unitName);
    _priceText->SetText(fmt::format("{}", unitData->amount));
    _unitImage->SetSprite(unitData->image);
    _unitIcon->SetSprite(unitData->icon);
    _currencyIcon->SetSprite(unitData->resourceRewardData->icon);
}

bool BarracksUIItem::CanBuy() const {
    // The registration test comes first, so the inventory is not asked about the funds of a
    // builder it does not hold.
    return _unitData && _inventoryData->IsRegistered(_unitBuilderController) &&
           _inventoryData->CanBuy(_unitBuilderController, _unitData->resourceRewardData, _unitData->amount);
}

void BarracksUIItem::Hide() {
    _transition.Stop();
    Play(HIDDEN_ANIM);
}

void BarracksUIItem::Display(float delay) {
    _open = false;
    // Set at once and not after the delay, so that CanClick is false while the card rests in the
    // closed shop. A press there shows the tooltip that sends the player back to the tower.
    _itemState = ItemState::INTRO;
    StartTransition(DisplayRoutine(delay));
}

Routine BarracksUIItem::DisplayRoutine(float delay) {
    co_await WaitForSeconds(delay);
    SwitchColors();
    Play(DISPLAY_ANIM);
}

void BarracksUIItem::Intro(const Ref<UnitBuilderController>& builder, float delay) {
    _unitBuilderController = builder;
    // The builder is replaced on each call, but the animation starts only if the card was not
    // open, so a repeated call cannot restart a card in use.
    if (!std::exchange(_open, true)) StartTransition(IntroRoutine(delay));
}

Routine BarracksUIItem::IntroRoutine(float delay) {
    co_await WaitForSeconds(delay);
    _itemState = ItemState::INTRO;
    SwitchColors();
    Play(INTRO_ANIM, 0, true, {this, &BarracksUIItem::OnIntroEnded});
}

void BarracksUIItem::OnIntroEnded() {
    // This is the way out of INTRO into a clickable state; UpdateCanBuy leaves INTRO alone, so
    // funds that changed during the clip are taken into account here.
    _itemState = CanBuy() ? ItemState::DEFAULT : ItemState::DISABLED;
    if (_itemState == ItemState::DEFAULT) Play(DEFAULT_ANIM, 0, false);
}

void BarracksUIItem::Outro(bool instant, float delay) {
    _open = false;
    StopBuyRoutine();
    _transition.Stop();
    // A waiting intro has been cancelled just above. If it had not begun, the card may still be in
    // OUTRO, and then it is out of view already and needs no second clip.
    if (_itemState != ItemState::OUTRO) StartTransition(OutroRoutine(instant, delay));
}

Routine BarracksUIItem::OutroRoutine(bool instant, float delay) {
    co_await WaitForSeconds(delay);
    _itemState = ItemState::OUTRO;
    SwitchColors();
    // An instant outro enters the clip at its end, though the delay before it is still waited out.
    Play(OUTRO_ANIM, instant ? 1 : 0);
}

void BarracksUIItem::StartTransition(Routine transition) {
    _transition.Stop();
    _transition = StartRoutine(std::move(transition));
}

void BarracksUIItem::Play(int state, float normalizedTime, bool deactivateAtEnd, Callback<> ended) {
    // A purchase's clip that is cut short never ends, and would hold the lock for good.
    _playAnimLock = false;
    _animatorOptimizer->Play(state, 0, normalizedTime, deactivateAtEnd, std::move(ended));
}

// A card that is not clickable answers with the tooltip. A clickable card without a builder, as
// after the hero's death, does nothing.
void BarracksUIItem::OnPointerDown() {
    if (!CanClick()) {
        PlayGoBackToYourTower();
    } else if (_unitBuilderController) {
        StartBuyRoutine();
    }
}

void BarracksUIItem::StartBuyRoutine() {
    StopBuyRoutine();
    // Not inside the routine, which could not yet be stopped if this very purchase failed.
    const bool paid = CanBuy();
    Buy();
    if (paid) _buyRoutine = StartRoutine(BuyRoutine());
}

Routine BarracksUIItem::BuyRoutine() {
    const double startTime = Time::Now();
    while (_unitBuilderController) {
        // The start time stays fixed through the hold, so each wait can be worked out from how
        // long the hold has lasted.
        co_await WaitForSeconds(_unitData->GetBuyData()->GetBuyTime(startTime));
        Buy();
    }
}

void BarracksUIItem::Buy() {
    if (!_unitBuilderController) return;
    SwitchColors();
    if (CanBuy()) return _unitBuyEvent->Trigger(_unitBuilderController, _unitData);
    // This also releases the lock, so that OnNotEnoughCoins, which answers the event below, can
    // move the card to DISABLED through UpdateCanBuy.
    Play(BUY_ANIM);
    _notEnoughCoinsEvent->Trigger(_unitBuilderController, _unitData->resourceRewardData);
    PlayNotEnoughCoins();
}

void BarracksUIItem::OnUnitBuy(Ref<UnitBuilderController> buyer, Ref<UnitData> unitData) {
    // Every card listens to the same event, so both the buyer and the unit must match, or the
    // whole row would play the clip.
    if (!SameEntity(buyer, _unitBuilderController) || unitData != _unitData) return;
    Play(BUY_ANIM, 0, true, {this, &BarracksUIItem::OnBuyAnimationEnded});
    // Must follow Play, which clears the lock itself.
    _playAnimLock = true;
}

void BarracksUIItem::OnBuyAnimationEnded() {
    _playAnimLock = false;
    // While the lock held, inventory updates changed only the colors. After a purchase that spent
    // the last coins the card is grey at once, and its state turns to DISABLED here.
    UpdateCanBuy();
}

// Unlike OnUnitBuy, this does not compare the unit, so each card of the player's builder stops its
// hold and checks its price again.
void BarracksUIItem::OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData>) {
    if (!SameEntity(buyer, _unitBuilderController) || !PlayerController::IsPlayer(buyer)) return;
    StopBuyRoutine();
    UpdateCanBuy();
}

void BarracksUIItem::ForgetBuilder() {
    StopBuyRoutine();
    _unitBuilderController = nullptr;
    // CanBuy is asked again now that the builder is gone. The state stays as it was; only the
    // colors change.
    SwitchColors();
}

void BarracksUIItem::OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData>, int, int) {
    // The card is lit by what the player's hero carries from the moment it is known, and a hero that comes back is a
    // new one, with a backpack of its own.
    if (!SameEntity(owner, _unitBuilderController) && PlayerController::IsPlayer(owner)) {
        if (const auto builder = owner->GetEntity()->GetEntityBehavior<UnitBuilderController>())
            _unitBuilderController = builder;
    }
    // Tested again and not as an else, since the branch above may just have taken over the owner's
    // builder.
    if (SameEntity(owner, _unitBuilderController)) UpdateCanBuy();
}

void BarracksUIItem::UpdateCanBuy() {
    SwitchColors();
    // Colors are refreshed in any state, but the state itself must not change during the
    // purchase's clip, an intro or an outro.
    if (_playAnimLock || !CanClick()) return;
    const ItemState state = CanBuy() ? ItemState::DEFAULT : ItemState::DISABLED;
    // A clip starts only when the state really changes, so frequent inventory updates do not
    // restart it.
    if (std::exchange(_itemState, state) != state) Play(state == ItemState::DEFAULT ? DEFAULT_ANIM : DISABLED_ANIM);
}

void BarracksUIItem::SwitchColors() {
    const bool canBuy = CanBuy();
    (canBuy ? enableColorizableItems : disableColorizableItems).SetActive();
    _unitImage->SetGrayscaleAmount(canBuy ? 0 : 1);
}

void BarracksUIItem::PlayNotEnoughCoins() {
    const std::string shortOf = ToLetterCase(_unitData->resourceRewardData->displayName, LetterCase::UPPER);
    // With a resource named "Coins" the default text becomes "NOT ENOUGH COINS".
    _tooltipText->SetText(ReplaceAll(_notEnoughText, "{0}", shortOf));
    _tooltipText->SetColor(_notEnoughCoinsColor);
    PlayTooltip();
}

void BarracksUIItem::PlayGoBackToYourTower() {
    _tooltipText->SetText(_goBackToTowerText);
    _tooltipText->SetColor(_goBackToTowerColor);
    PlayTooltip();
}

void BarracksUIItem::PlayTooltip() {
    // Without the optional animator the text and color are still set, but no clip plays.
    if (_notEnoughCoinsOptimizers) _notEnoughCoinsOptimizers->Play(NOT_ENOUGH_COINS_ANIM);
}

}  // namespace game
