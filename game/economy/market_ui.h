#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/marketer_controller.h"

namespace game {

class CurrencyData;

/// One row of the price board: ten units of a resource, and what they fetch.
class MarketUIItem : public Component {
public:
    static constexpr int AMOUNT = 10;

    static void Describe(Type<MarketUIItem>& type);

    void Init(const CurrencyData& currency, const Ref<ResourceRewardData>& kind);

private:
    Ref<Text> _resourceText;
    Ref<Image> _resourceImage;
    Ref<Text> _currencyText;
    Ref<Image> _currencyIcon;
};

/// A market's price board, which shows while the player's hero is there.
class MarketUI : public EntityBehavior {
public:
    static constexpr float FADE_TIME = 0.2f;

    static void Describe(Type<MarketUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnMarketerUpdated(Ref<MarketerController> marketer, MarketerController::STATE state);
    void Show(bool shown);

    Ref<MarketUIItem> _marketUIItemTemplate;
    Ref<RectTransform> _marketUIItemParent;
    /// Optional: hidden while the board shows.
    Ref<CanvasGroup> _toHideOnActive;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CoinsData> _coinsData;
    Ref<MarketerUpdatedEvent> _marketerUpdatedEvent;

    Ref<MarketController> _marketController;
};

}  // namespace game
