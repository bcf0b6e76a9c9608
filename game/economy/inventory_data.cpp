/*
 * Keeps a list of kinds and fractional amounts for each hero, built by Init from the data set.
 * Reads and changes find their amount through AmountIn, which throws for an absent kind. A change
 * is stored before its event is triggered, so listeners can read the exact amount back while the
 * event carries whole numbers. What the player collects or spends then goes to analytics
 * unrounded.
 */
#include "game/economy/inventory_data.h"

#include "game/army/army_controller.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

/// Of a constant inventory or a changeable one.
auto& AmountIn(auto& inventory, const Ref<ResourceRewardData>& kind) {
    // Binds by reference, so the result points into the inventory itself and callers can write
    // through it.
    for (auto& [held, amount] : inventory) {
        if (held == kind) return amount;
    }
    throw RangeError(fmt::format("resource {} not found in the inventory", kind ? kind->Name() : "null"));
}

CurrencyReporter::Change ChangeOf(const ResourceRewardData& kind, std::string_view source, float before, float amount) {
    return {.currency_balance = before,
            .currency_type = EnumName(CurrencyReporter::Change::CURRENCY_TYPE::RESOURCE),
            .currency_name = kind.Name(),
            .currency_value = amount,
            .source = std::string(source)};
}

}  // namespace

void InventoryData::Describe(Type<InventoryData>& type) {
    type.Name("Inventory.InventoryData")
        .Inject("_analyticsManager", &InventoryData::_analyticsManager)
        .Inject("_resourceRewardDataSet", &InventoryData::_resourceRewardDataSet)
        .Inject("_inventoryUpdatedEvent", &InventoryData::_inventoryUpdatedEvent);
}

void InventoryData::Init(const Hero& entity) {
    Inventory inventory;
    for (const Kind& kind : _resourceRewardDataSet->List()) inventory.emplace_back(kind, kind->initialInventoryAmount);
    // Replaces an existing inventory, so a second Init resets the hero, unlike CurrencyData::Init,
    // which keeps the balance. It precedes the announcement, which throws for an unregistered
    // hero.
    _inventories.Open(*entity, std::move(inventory));
    CallInitEvent(entity);
}

void InventoryData::CallInitEvent(const Hero& entity) const {
    for (const Kind& kind : _resourceRewardDataSet->List()) {
        _inventoryUpdatedEvent->Trigger(entity, kind, TruncateToInt(GetAmount(entity, kind)), 0);
    }
}

void InventoryData::Collect(const Hero& entity, const Kind& kind, std::string_view fromName, float amount) {
    float& held = AmountIn(_inventories.Of(*entity), kind);
    const float before = std::exchange(held, held + amount);
    // Both numbers are rounded separately: adding 0.4 to 11.2 announces 12 with a change of 0, so
    // listeners cannot rebuild the amount by summing changes.
    _inventoryUpdatedEvent->Trigger(entity, kind, RoundToInt(held), RoundToInt(amount));
    if (PlayerController::IsPlayer(entity))
        _reporter.Received(_analyticsManager, ChangeOf(*kind, fromName, before, amount));
}

void InventoryData::Spend(const Hero& entity, const Kind& kind, std::string_view fromName, float amount) {
    float& held = AmountIn(_inventories.Of(*entity), kind);
    // Spending 5 with 3 held takes 3: the event says 0 left and a change of -3, and analytics
    // hears 3, not 5.
    const float taken = std::min(amount, held);
    const float before = std::exchange(held, std::max(held - taken, 0.0f));
    _inventoryUpdatedEvent->Trigger(entity, kind, RoundToInt(held), RoundToInt(-taken));
    if (PlayerController::IsPlayer(entity))
        _reporter.Spent(_analyticsManager, ChangeOf(*kind, fromName, before, taken));
}

void InventoryData::SetAmount(const Hero& entity, const Kind& kind, float amount) {
    const float before = std::exchange(AmountIn(_inventories.Of(*entity), kind), amount);
    // Going from 10 to 8 announces 8 and -2. Analytics is not told.
    _inventoryUpdatedEvent->Trigger(entity, kind, RoundToInt(amount), RoundToInt(amount - before));
}

float InventoryData::GetAmount(const Hero& entity, const Kind& kind) const {
    return AmountIn(GetInventory(entity), kind);
}

float InventoryData::Spendable(const Hero& entity, const Kind& kind) const {
    const float amount = GetAmount(entity, kind);
    return IsFallenHero(*entity->GetEntity()) ? 0 : amount;
}

float InventoryData::GetCapedAmount(const Hero& entity, const Kind& kind, float amount) const {
    // Uses the held amount and not Spendable, because Spend does not look at whether the hero has
    // fallen either.
    return std::min(amount, GetAmount(entity, kind));
}

}  // namespace game
