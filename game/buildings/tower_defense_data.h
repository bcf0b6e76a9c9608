#pragma once

#include <string>

#include "engine/content/data_asset.h"
#include "game/common/upgradable_data.h"

namespace game {

/// How towers shoot, heal and are upgraded.
struct TowerDefenseData : DataAsset {
    /// Damage of a shot.
    struct DamageUpgradeData : UpgradableData<int, int> {
        static void Describe(Type<DamageUpgradeData>& type);

        BuyableItem GetBuyableItem(const EntityBehavior& tower, Callback<> buy) const override;
        /// "Damage 10(+5)"
        std::string GetDescription(const EntityBehavior& tower) const override;
    };

    /// Seconds between shots.
    struct FirerateUpgradeData : UpgradableData<int, float> {
        static void Describe(Type<FirerateUpgradeData>& type);

        BuyableItem GetBuyableItem(const EntityBehavior& tower, Callback<> buy) const override;
        /// "Fire rate 1(-0.2) s"
        std::string GetDescription(const EntityBehavior& tower) const override;
    };

    static void Describe(Type<TowerDefenseData>& type);

    /// From its trigger point: how near a hero must be to upgrade it.
    float buildRange = 1;
    /// The diameter within which it shoots and heals.
    float attackRange = 20;
    int healAmount = 5;
    /// Seconds between heals, and before the first.
    float healInterval = 2;
    float healDelay = 1;
    FirerateUpgradeData fireRate;
    DamageUpgradeData damage;
    /// The share of a turn that the cannon makes in a second.
    float rotationSpeed = 10;
};

}  // namespace game
