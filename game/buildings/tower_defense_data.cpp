/*
 * Turns the damage and fire rate tables into what the upgrade panel shows: an offer with a price
 * and a callback, and a line with the current value and the gain of the next level. Both tables go
 * through the same two templates, `Offer` and `ValueAndGain`, and the value type, int or float,
 * decides how numbers are written.
 */
#include "game/buildings/tower_defense_data.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "game/ui/buyable_item.h"

namespace game {
namespace {

template <class Table>
BuyableItem Offer(const Table& table, const EntityBehavior& tower, Callback<> buy) {
    // The price is read when the offer is made, so a row must ask for a new offer after its level
    // changes. The lambda drops the item it is handed, because `buy` takes no argument.
    return {"Upgrade", table.GetUpgrade(tower).price, [buy](const BuyableItem&) { buy(); }};
}

/// A fractional kind of value keeps its decimal point when it is whole, so that 1 reads "1.0" beside "0.8".
template <class Value>
std::string AsTheTableWritesIt(std::string number) {
    // The `e` leaves a number such as 1e+06 alone, and the `n` does the same for inf and nan.
    if (std::is_floating_point_v<Value> && number.find_first_of(".en") == std::string::npos) number += ".0";
    return number;
}

/// "10(+5)", "1.0(-0.2)", or only "10" when the next level is the same.
template <class Table>
std::string ValueAndGain(const Table& table, const EntityBehavior& tower) {
    using Value = decltype(table.GetUpgrade(tower).value);
    // Widened to double so that int and float tables share the arithmetic: 10 followed by 15 gives
    // a gain of 5 and the text "10(+5)".
    const double value = table.GetUpgrade(tower).value;
    const double gain = table.GetNextUpdate(tower).value - value;
    // So few digits hide what a float makes of 0.8.
    const std::string shown = AsTheTableWritesIt<Value>(fmt::format("{:g}", value));
    // From 1.0 to a float 0.8 the gain is about -0.19999999, which five digits round to -0.2.
    // Equal levels subtract to exactly 0, so the plain comparison is enough.
    return gain == 0 ? shown : fmt::format("{}({})", shown, AsTheTableWritesIt<Value>(fmt::format("{:+.5g}", gain)));
}

}  // namespace

void TowerDefenseData::DamageUpgradeData::Describe(Type<DamageUpgradeData>& type) {
    type.Name("Building.Data.TowerDefenseData+DamageUpgradeData").Base<UpgradableData>();
}

BuyableItem TowerDefenseData::DamageUpgradeData::GetBuyableItem(const EntityBehavior& tower, Callback<> buy) const {
    return Offer(*this, tower, std::move(buy));
}

std::string TowerDefenseData::DamageUpgradeData::GetDescription(const EntityBehavior& tower) const {
    return "Damage " + ValueAndGain(*this, tower);
}

void TowerDefenseData::FirerateUpgradeData::Describe(Type<FirerateUpgradeData>& type) {
    type.Name("Building.Data.TowerDefenseData+FirerateUpgradeData").Base<UpgradableData>();
}

BuyableItem TowerDefenseData::FirerateUpgradeData::GetBuyableItem(const EntityBehavior& tower, Callback<> buy) const {
    return Offer(*this, tower, std::move(buy));
}

std::string TowerDefenseData::FirerateUpgradeData::GetDescription(const EntityBehavior& tower) const {
    // The value is a pause in seconds, so an upgrade that speeds up the firing shows a negative
    // gain.
    return "Fire rate " + ValueAndGain(*this, tower) + " s";
}

void TowerDefenseData::Describe(Type<TowerDefenseData>& type) {
    // The limits let 0 through; a `rotationSpeed` of 0, for instance, leaves the cannon pointing
    // where it is.
    type.Name("Building.Data.TowerDefenseData")
        .Field("buildRange", &TowerDefenseData::buildRange, AtLeast{0, "a reach cannot be negative"})
        .Field("attackRange", &TowerDefenseData::attackRange, AtLeast{0, "a reach cannot be negative"})
        .Field("healAmount", &TowerDefenseData::healAmount, AtLeast{0, "a count cannot be negative"})
        .Field("healInterval", &TowerDefenseData::healInterval, AtLeast{0, "a time cannot be negative"})
        .Field("healDelay", &TowerDefenseData::healDelay, AtLeast{0, "a time cannot be negative"})
        .Field("fireRate", &TowerDefenseData::fireRate)
        .Field("damage", &TowerDefenseData::damage)
        .Field("rotationSpeed", &TowerDefenseData::rotationSpeed, AtLeast{0, "a speed cannot be negative"});
}

}  // namespace game
