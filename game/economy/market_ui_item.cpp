/*
 * Fills one row of the price board with a resource, its amount and the currency it fetches.
 */
#include "game/economy/market_ui_item.h"

#include "game/economy/currency_data.h"
#include "game/resources/resource_reward_data.h"

namespace game {

void MarketUIItem::Describe(Type<MarketUIItem>& type) {
    type.Name("Building.UI.MarketUIItem")
        .Field("_resourceText", &MarketUIItem::_resourceText)
        .Field("_resourceImage", &MarketUIItem::_resourceImage)
        .Field("_currencyText", &MarketUIItem::_currencyText)
        .Field("_currencyIcon", &MarketUIItem::_currencyIcon);
}

void MarketUIItem::Init(const CurrencyData& currency, const Ref<ResourceRewardData>& kind) {
    _resourceText->SetText(fmt::format("X{}", AMOUNT));
    _resourceImage->SetSprite(kind->icon);
    // Rounds down after the multiplication: a rate of 0.25 gives 2.5 and shows X2, where rounding
    // the rate first would show X0.
    _currencyText->SetText(fmt::format("X{}", FloorToInt(currency.GetConversionRate(kind) * AMOUNT)));
    _currencyIcon->SetSprite(currency.icon);
}

}  // namespace game
