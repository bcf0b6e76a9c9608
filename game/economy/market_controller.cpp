/*
 * Registers a market's data and behaviour, and checks at creation that the sold goods' destination
 * and the market data are set. The rest of the behaviour is inline in the header: enabling puts
 * the market into the runtime set, disabling takes it out, and it never counts as completed.
 */
#include "game/economy/market_controller.h"

#include "game/resources/resource_reward_data.h"

namespace game {

void MarketData::Describe(Type<MarketData>& type) {
    type.Name("Building.Data.MarketData")
        .Field("marketItems", &MarketData::marketItems)
        .Field("marketRange", &MarketData::marketRange, AtLeast{0, "a reach cannot be negative"});
}

void MarketControllerRuntimeSet::Describe(Type<MarketControllerRuntimeSet>& type) {
    type.Name("Building.Data.MarketControllerRuntimeSet");
}

void MarketController::Describe(Type<MarketController>& type) {
    type.Name("Building.Behaviour.MarketController")
        .Base<EntityBehavior>()
        .Field("_collectResourcesTransform", &MarketController::_collectResourcesTransform)
        .Inject("_marketData", &MarketController::_marketData)
        .Inject("_marketControllerRuntimeSet", &MarketController::_marketControllerRuntimeSet);
}

void MarketController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_collectResourcesTransform, "_collectResourcesTransform");
    // BuildSqrRange and RecipeResources dereference the data without a check of their own.
    Require(_marketData, "_marketData");
}

}  // namespace game
