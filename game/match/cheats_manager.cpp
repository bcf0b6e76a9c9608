/*
 * Carries out the test actions that Describe exposes by name. Each one looks up its army afresh,
 * then acts on that army's hero, its buildings or the shared currency and inventory data. Hero
 * actions go through LivingHero, whose null result turns them into no-ops, whereas a missing army
 * throws. FinishTimer touches no army: it only sends the time event that InGameManager listens to.
 */
#include "game/match/cheats_manager.h"

#include "engine/types/expose.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_controller.h"
#include "game/economy/currency_data.h"
#include "game/economy/inventory_data.h"
#include "game/match/in_game_spawner_root.h"
#include "game/match/time_manager.h"
#include "game/units/unit_controller.h"
#include "game/units/unit_data.h"

namespace game {
namespace {

// The farthest that a soldier is placed from the hero, before the height is flattened.
constexpr float SPAWN_RADIUS = 5;

// Returns the first army in list order whose isPlayer flag matches, so with several rivals the
// opponent is whichever is listed first. Throws whenMissing if none matches.
Ref<ArmyData> FirstArmy(const ArmyDataSet& armies, bool isPlayer, const char* whenMissing) {
    for (const Ref<ArmyData>& army : armies.List()) {
        if (army->isPlayer == isPlayer) return army;
    }
    throw ArgumentError(whenMissing);
}

// Takes a share of the hit points left, not of the maximum, and rounds down. At 5 points HALF
// takes 2 and leaves 3; at 1 point it takes 0, so repeated hits alone never kill. ALL takes
// exactly what is left. An entity without health is skipped.
void Damage(const Ref<Health>& health, double share) {
    if (health) health->DecrementHp(FloorToInt(health->CurrentHp() * share), nullptr, {});
}

}  // namespace

// A new cheat needs its own Method entry with ExposeMethodAttribute, besides its declaration in
// the class.
void CheatsManager::Describe(Type<CheatsManager>& type) {
    type.Name("Cheats.Behaviour.CheatsManager")
        .Mark(ExposeClassAttribute{})
        .Inject("_armyRuntimeSet", &CheatsManager::_armyRuntimeSet)
        .Inject("_buildingControllerRuntimeSet", &CheatsManager::_buildingControllerRuntimeSet)
        .Inject("_armyDataSet", &CheatsManager::_armyDataSet)
        .Inject("_unitDataSet", &CheatsManager::_unitDataSet)
        .Inject("_currencyData", &CheatsManager::_currencyData)
        .Inject("_resourceRewardDataSet", &CheatsManager::_resourceRewardDataSet)
        .Inject("_inventoryData", &CheatsManager::_inventoryData)
        .Inject("_timeEvent", &CheatsManager::_timeEvent)
        .Inject("_inGameSpawnerRoot", &CheatsManager::_inGameSpawnerRoot)
        .Method("KillMyHero", &CheatsManager::KillMyHero, ExposeMethodAttribute{})
        .Method("KillOpponentHero", &CheatsManager::KillOpponentHero, ExposeMethodAttribute{})
        .Method("HitMyHero", &CheatsManager::HitMyHero, ExposeMethodAttribute{})
        .Method("HitOpponentHero", &CheatsManager::HitOpponentHero, ExposeMethodAttribute{})
        .Method("DestroyMyTower", &CheatsManager::DestroyMyTower, ExposeMethodAttribute{})
        .Method("DestroyOpponentTower", &CheatsManager::DestroyOpponentTower, ExposeMethodAttribute{})
        .Method("HitMyTower", &CheatsManager::HitMyTower, ExposeMethodAttribute{})
        .Method("HitOpponentTower", &CheatsManager::HitOpponentTower, ExposeMethodAttribute{})
        .Method("SpawnMyUnits", &CheatsManager::SpawnMyUnits, ExposeMethodAttribute{})
        .Method("SpawnOpponentUnits", &CheatsManager::SpawnOpponentUnits, ExposeMethodAttribute{})
        .Method("FillCurrency", &CheatsManager::FillCurrency, ExposeMethodAttribute{})
        .Method("FillResources", &CheatsManager::FillResources, ExposeMethodAttribute{})
        .Method("FinishTimer", &CheatsManager::FinishTimer, ExposeMethodAttribute{});
}

Ref<ArmyData> CheatsManager::MyArmy() const { return FirstArmy(*_armyDataSet, true, "Missing Player's army data"); }

Ref<ArmyData> CheatsManager::OpponentArmy() const {
    return FirstArmy(*_armyDataSet, false, "Missing Oppponent's army data");
}

// Null if the army has no controller in the runtime set, if that controller has no health, or if
// the hero is dead. Callers have only this one result to test.
Ref<ArmyController> CheatsManager::LivingHero(const Ref<ArmyData>& army) const {
    const Ref<ArmyController> hero = _armyRuntimeSet->GetArmyController(army);
    return hero && hero->GetHealth() && hero->GetHealth()->IsAlive() ? hero : nullptr;
}

void CheatsManager::DamageHero(const Ref<ArmyData>& army, double share) {
    if (const Ref<ArmyController> hero = LivingHero(army)) Damage(hero->GetHealth(), share);
}

// Unlike the hero cheats, this does not ask whether the hero is alive.
void CheatsManager::DamageBuildings(const Ref<ArmyData>& army, double share) {
    for (const Ref<BuildingController>& building : _buildingControllerRuntimeSet->GetBuildingControllers(army)) {
        Damage(building->GetHealth(), share);
    }
}

void CheatsManager::SpawnUnits(const Ref<ArmyData>& army) {
    const Ref<ArmyController> hero = LivingHero(army);
    if (!hero) return;
    for (const Ref<UnitData>& kind : _unitDataSet->List()) {
        // SPAWN_COUNT applies to each kind, so three kinds of unit make 300 soldiers. Each gets
        // its own random place and is tied to the hero through Init.
        for (int i = 0; i < SPAWN_COUNT; ++i) {
            const Vec3 place = Flat(hero->GetTransform().Position() + Random().InsideUnitSphere() * SPAWN_RADIUS);
            Instantiate(kind->unitControllerTemplate, {.parent = _inGameSpawnerRoot->InGameRoot(), .position = place})
                ->Init(hero, hero->RotateTransform());
        }
    }
}

void CheatsManager::FillCurrency() {
    if (const Ref<ArmyController> hero = LivingHero(MyArmy())) _currencyData->SetAmount(hero, RESOURCES_AMOUNT);
}

void CheatsManager::FillResources() {
    const Ref<ArmyController> hero = LivingHero(MyArmy());
    if (!hero) return;
    // Each kind gets the full RESOURCES_AMOUNT; it is not shared out among them.
    for (const Ref<ResourceRewardData>& kind : _resourceRewardDataSet->List()) {
        _inventoryData->SetAmount(hero, kind, RESOURCES_AMOUNT);
    }
}

// Sends ENDED with the changed flag set, since InGameManager::OnTime ignores an ENDED without it.
void CheatsManager::FinishTimer() { _timeEvent->Trigger(TimeManager::State::ENDED, true, 0); }

}  // namespace game
