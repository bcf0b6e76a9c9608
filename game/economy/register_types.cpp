/*
 * Adds the economy's data assets, events, runtime set, behaviours and interface widgets to the
 * registry that the caller passes in. Add takes the type itself as its template argument, so a new
 * type needs both a line here and the include of its header.
 */
#include "game/economy/register_types.h"

#include "engine/types/type_registry.h"
#include "game/economy/coins_ui.h"
#include "game/economy/currency_data.h"
#include "game/economy/currency_reward.h"
#include "game/economy/inventory_data.h"
#include "game/economy/inventory_ui.h"
#include "game/economy/inventory_ui_item.h"
#include "game/economy/market_controller.h"
#include "game/economy/market_ui.h"
#include "game/economy/market_ui_item.h"
#include "game/economy/marketer_controller.h"

namespace game {

// Base types that a Describe names, such as EntityBehavior, are not added by this function.
// RandomNameGenerator is absent because it is a plain class without a Describe.
void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<InventoryData>();
    types.Add<InventoryUpdatedEvent>();
    types.Add<InventoryUI>();
    types.Add<InventoryUIItem>();
    types.Add<CurrencyData>();
    types.Add<CoinsData>();
    types.Add<CurrencyInitEvent>();
    types.Add<CurrencyUpdatedEvent>();
    types.Add<CurrencyReward>();
    types.Add<CurrencyRewardCollectedEvent>();
    types.Add<CoinsUI>();
    types.Add<MarketData>();
    types.Add<MarketController>();
    types.Add<MarketControllerRuntimeSet>();
    types.Add<MarketerData>();
    types.Add<MarketerController>();
    types.Add<MarketerUpdatedEvent>();
    types.Add<MarketUI>();
    types.Add<MarketUIItem>();
}

}  // namespace game
