#include "game/buildings/tower_defense_data.h"

#include <fmt/format.h>

#include "game/ui/buyable_item.h"

namespace game {
namespace {

template <class Table>
BuyableItem Offer(const Table& table, const EntityBehavior& tower, Callback<> buy) {
    return {"Upgrade", table.GetUpgrade(tower).price, [buy](const BuyableItem&) { buy(); }};
}

/// "10(+5)", or only "10" when the next level is the same.
template <class Table>
std::string ValueAndGain(const Table& table, const EntityBehavior& tower) {
    const double value = table.GetUpgrade(tower).value;
    const double gain = table.GetNextUpdate(tower).value - value;
    // So few digits hide what a float makes of 0.8.
    return gain == 0 ? fmt::format("{:g}", value) : fmt::format("{:g}({:+.5g})", value, gain);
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
    return "Fire rate " + ValueAndGain(*this, tower) + " s";
}

void TowerDefenseData::Describe(Type<TowerDefenseData>& type) {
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
