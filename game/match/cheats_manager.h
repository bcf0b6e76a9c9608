#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

class ArmyController;
struct ArmyData;
struct ArmyDataSet;
class ArmyRuntimeSet;
class BuildingControllerRuntimeSet;
class CurrencyData;
class InGameSpawnerRoot;
class InventoryData;
class ResourceRewardDataSet;
struct TimeEvent;
struct UnitDataSet;

/// The testers' buttons in the in-game editor. "Opponent" is the first rival army. One that needs a hero does nothing
/// while that hero is dead.
class CheatsManager : public Component {
public:
    /// Of each kind of soldier.
    static constexpr int SPAWN_COUNT = 100;
    static constexpr int RESOURCES_AMOUNT = 5000;

    static void Describe(Type<CheatsManager>& type);

    void KillMyHero() { DamageHero(MyArmy(), ALL); }
    void KillOpponentHero() { DamageHero(OpponentArmy(), ALL); }
    void HitMyHero() { DamageHero(MyArmy(), HALF); }
    void HitOpponentHero() { DamageHero(OpponentArmy(), HALF); }

    /// These four strike every building of the army.
    void DestroyMyTower() { DamageBuildings(MyArmy(), ALL); }
    void DestroyOpponentTower() { DamageBuildings(OpponentArmy(), ALL); }
    void HitMyTower() { DamageBuildings(MyArmy(), HALF); }
    void HitOpponentTower() { DamageBuildings(OpponentArmy(), HALF); }

    void SpawnMyUnits() { SpawnUnits(MyArmy()); }
    void SpawnOpponentUnits() { SpawnUnits(OpponentArmy()); }
    void FillCurrency();
    void FillResources();
    /// Has the match decided as if the time were up. The clock itself runs on.
    void FinishTimer();

private:
    /// Shares of the present hit points.
    static constexpr double ALL = 1;
    static constexpr double HALF = 0.5;

    Ref<ArmyData> MyArmy() const;
    Ref<ArmyData> OpponentArmy() const;
    Ref<ArmyController> LivingHero(const Ref<ArmyData>& army) const;
    void DamageHero(const Ref<ArmyData>& army, double share);
    void DamageBuildings(const Ref<ArmyData>& army, double share);
    void SpawnUnits(const Ref<ArmyData>& army);

    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<BuildingControllerRuntimeSet> _buildingControllerRuntimeSet;
    Ref<ArmyDataSet> _armyDataSet;
    Ref<UnitDataSet> _unitDataSet;
    Ref<CurrencyData> _currencyData;
    Ref<ResourceRewardDataSet> _resourceRewardDataSet;
    Ref<InventoryData> _inventoryData;
    Ref<TimeEvent> _timeEvent;
    Ref<InGameSpawnerRoot> _inGameSpawnerRoot;
};

}  // namespace game
