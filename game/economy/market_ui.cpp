/*
 * Builds a market's price board once at start, then fades it in and out. Marketer events only
 * record who is visiting, while Update asks in every frame whether that visitor may trade here. A
 * market that closes or changes army under a standing hero is therefore noticed without any event.
 * Show turns the answer into a fade when it changes.
 */
#include "game/economy/market_ui.h"

#include "game/army/army_controller.h"
#include "game/buildings/building_controller.h"
#include "game/economy/currency_data.h"
#include "game/hero/player_controller.h"
#include "game/resources/resource_reward_data.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

void MarketUI::Describe(Type<MarketUI>& type) {
    type.Name("Building.UI.MarketUI")
        .Base<EntityBehavior>()
        .Field("_marketUIItemTemplate", &MarketUI::_marketUIItemTemplate)
        .Field("_marketUIItemParent", &MarketUI::_marketUIItemParent)
        .Field("_toHideOnActive", &MarketUI::_toHideOnActive)
        .Sibling("_canvasGroup", &MarketUI::_canvasGroup)
        .Inject("_coinsData", &MarketUI::_coinsData)
        .Inject("_marketerUpdatedEvent", &MarketUI::_marketerUpdatedEvent);
}

void MarketUI::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_marketUIItemParent, "_marketUIItemParent");
    Require(_marketUIItemTemplate, "_marketUIItemTemplate");
    // Has to match _shown, which starts as false: Show would skip a first call to hide the board.
    _canvasGroup->SetAlpha(0);
    Listen(_marketerUpdatedEvent, &MarketUI::OnMarketerUpdated);
}

void MarketUI::OnStarted() {
    _marketController = GetEntity()->GetEntityBehavior<MarketController>();
    for (const Ref<ResourceRewardData>& kind : _marketController->RecipeResources()) {
        Instantiate(_marketUIItemTemplate, {.parent = _marketUIItemParent})->Init(*_coinsData, kind);
    }
}

void MarketUI::OnMarketerUpdated(Ref<MarketerController> marketer, MarketerController::STATE state) {
    // The clearing state passes this test only if the marketer still names this market as its
    // consumer when the event arrives.
    if (!SameEntity(marketer->CurrentConsumer(), this) || !PlayerController::IsPlayer(marketer)) return;
    // CONSUME leaves the visitor as it is, since a sale does not change who stands here.
    if (state != MarketerController::STATE::CONSUME)
        _visitor = state == MarketerController::STATE::FOUND_CONSUMER ? marketer : nullptr;
}

void MarketUI::Update() { Show(_visitor && TradesWith(*_visitor)); }

bool MarketUI::TradesWith(const MarketerController& marketer) const {
    const Ref<ArmyController> hero = marketer.GetEntity()->GetEntityBehavior<ArmyController>();
    const Ref<BuildingController> building = GetEntity()->GetEntityBehavior<BuildingController>();
    // The market is null until OnStarted has run, and a missing army or building simply means no
    // trade.
    return _marketController && _marketController->IsActiveAndEnabled() && hero && building &&
           building->GetArmyData() == hero->GetArmyData();
}

void MarketUI::Show(bool shown) {
    // Runs in every frame, so only a change may start a fade: after false, the first true fades in
    // and the next true returns here.
    if (std::exchange(_shown, shown) == shown) return;
    FadeTo(*_canvasGroup, shown ? 1 : 0, FADE_TIME);
    if (_toHideOnActive) FadeTo(*_toHideOnActive, shown ? 0 : 1, FADE_TIME);
}

}  // namespace game
