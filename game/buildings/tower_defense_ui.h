#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/tower_defense_upgrader_controller.h"

namespace game {

class GenericBuyButton;

/// One row of the upgrade panel: a value, what the next level adds, and the button that buys it with the player's
/// coins.
template <class TPrice, class TValue>
class TowerDefenseUIItem : public Component {
public:
    using Table = UpgradableData<TPrice, TValue>;

    static void Describe(Type<TowerDefenseUIItem>& type);

    /// The table must outlive the row, as one in an asset does. `key` says whose levels it shows.
    void Init(Table& table, const Ref<EntityBehavior>& key);
    void Display();

private:
    void BuyCalback();

    Ref<GenericBuyButton> _buyButton;
    Ref<Image> _icon;
    Ref<Text> _nameText;

    Table* _upgradableData = nullptr;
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

/// A tower's upgrade panel, which fades in while the player's hero is at its own tower.
class TowerDefenseUI : public EntityBehavior {
public:
    static void Describe(Type<TowerDefenseUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnInRange(Ref<TowerDefenseUpgraderController> hero, TowerDefenseUpgraderController::STATE state);
    void SetUsable(bool usable);

    Ref<DamageUpgradeItem> _damageUpgradeItem;
    Ref<FirerateUpgradeItem> _firerateUpgradeItem;
    Ref<CanvasGroup> _canvasGroup;
    Ref<TowerDefenseInRangeEvent> _towerDefenseInRangeEvent;

    Ref<TowerDefense> _towerDefense;
};

}  // namespace game
