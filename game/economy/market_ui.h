#pragma once

#include "engine/ui/canvas_group.h"
#include "game/economy/market_ui_item.h"
#include "game/economy/marketer_controller.h"

namespace game {

/// A market's price board, which shows while the player's hero is at it and it trades with him: it stands, and it is
/// his army's. A rival's market or a ruin buys nothing, and a board there would only hide its recipe.
class MarketUI : public EntityBehavior {
public:
    static constexpr float FADE_TIME = 0.2f;

    static void Describe(Type<MarketUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnMarketerUpdated(Ref<MarketerController> marketer, MarketerController::STATE state);
    void Update() override;
    bool TradesWith(const MarketerController& marketer) const;
    void Show(bool shown);

    Ref<MarketUIItem> _marketUIItemTemplate;
    Ref<RectTransform> _marketUIItemParent;
    /// Optional: hidden while the board shows.
    Ref<CanvasGroup> _toHideOnActive;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CoinsData> _coinsData;
    Ref<MarketerUpdatedEvent> _marketerUpdatedEvent;

    Ref<MarketController> _marketController;
    /// The player's hero while it stands at this market.
    Ref<MarketerController> _visitor;
    bool _shown = false;
};

}  // namespace game
