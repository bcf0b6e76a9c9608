#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/upgradable_data.h"

namespace game {

class GenericBuyButton;
struct TowerDefenseData;

class GenericBuyButton;
struct TowerDefenseData;

/// One row of the upgrade panel: a value, what the next level adds, and the button that buys it with the player's
/// coins.
template <class TPrice, class TValue>
class TowerDefenseUIItem : public Component {
public:
    using Table = UpgradableData<TPrice, TValue>;

    static void Describe(Type<TowerDefenseUIItem>& type);

    /// Picks the row's table out of a tower's asset.
    using TableOf = Table& (*)(TowerDefenseData&);

    /// `key` says whose levels it shows.
    void Init(const Ref<TowerDefenseData>& data, TableOf tableOf, const Ref<EntityBehavior>& key);
    void Display();

private:
    void BuyCalback();

    Ref<GenericBuyButton> _buyButton;
    Ref<Image> _icon;
    Ref<Text> _nameText;

    Ref<TowerDefenseData> _towerDefenseData;
    TableOf _tableOf = nullptr;
    Ref<EntityBehavior> _entityBehavior;
};

extern template class TowerDefenseUIItem<int, int>;
extern template class TowerDefenseUIItem<int, float>;

struct DamageUpgradeItem : TowerDefenseUIItem<int, int> {
    static void Describe(Type<DamageUpgradeItem>& type);
};

struct FirerateUpgradeItem : TowerDefenseUIItem<int, float> {
    static void Describe(Type<FirerateUpgradeItem>& type);
};

}  // namespace game
