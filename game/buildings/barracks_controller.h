#pragma once

#include <optional>
#include <vector>

#include "engine/render/virtual_camera.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/unit_builder_events.h"
#include "game/units/unit_data.h"
#include "gameplay/effects/curved_move_tween.h"

namespace game {

class ArmyRuntimeSet;
class BarracksController;
class InventoryData;
struct CameraSwitchEvent;
class InGameSpawnerRoot;
struct UndoSwitchCameraEvent;

struct BarracksData : DataAsset {
    static void Describe(Type<BarracksData>& type);

    /// What is on sale, in the order of the shop.
    std::vector<Ref<UnitData>> units;
    /// From its centre: how near a buyer must be.
    float buildRange = 1;
};

/// Every barracks of the match, built or not.
struct BarracksControllerRuntimeSet : GenericRuntimeSet<Ref<BarracksController>> {
    static void Describe(Type<BarracksControllerRuntimeSet>& type);
};

/// Sells soldiers, and throws each to its place in the buyer's formation.
class BarracksController : public EntityBehavior, public IRangeItem {
public:
    static void Describe(Type<BarracksController>& type);

    const Ref<BarracksData>& GetBarracksData() const { return _barracksData; }
    const Ref<UnitData>& FirstUnitData() const { return _barracksData->units.at(0); }
    const Ref<BuildingController>& GetBuildingController() const { return _buildingController; }
    float BuildSqrRange() const override { return _barracksData->buildRange * _barracksData->buildRange; }
    Transform& ToCheckTransform() const override { return GetTransform(); }

    /// The price is paid at once and the soldier comes a moment later. Does nothing if the buyer cannot pay.
    void Build(const Ref<UnitData>& unitData, const Ref<UnitBuilderController>& buyer);
    void SpawnAnimation(const Ref<UnitController>& unit);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUnitBuy(Ref<UnitBuilderController> buyer, Ref<UnitData> unitData);
    void OnUnitBuilderUpdate(Ref<UnitBuilderController> builder, UnitBuilderState state);
    void Spawn(const Ref<UnitData>& unitData, const Ref<ArmyData>& army);
    void FinishSpawn();

    Ref<BarracksData> _barracksData;
    /// With each purchase, and after the last of a batch.
    EffectsList spawnUnitIntroEffects;
    EffectsList _spawnUnitsOutroEffects;
    std::optional<CurvedMoveTween::CurvedMoveData> unitSpawnMoveData;
    /// Degrees a second.
    float _spawnRotationSpeed = 1080;
    /// Seconds from the purchase to the soldier, and from there until it no longer counts as pending.
    float _spawnUnitAnimDelay = 0.2f;
    float _spawnOutroDelay = 0.2f;
    Ref<Transform> _spawnTransform;
    /// Optional: live while the player is here.
    Ref<VirtualCamera> _virtualCamera;
    Ref<InGameSpawnerRoot> _inGameSpawnerRoot;
    Ref<BarracksControllerRuntimeSet> _barracksControllerRuntimeSet;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<InventoryData> _inventoryData;
    Ref<UnitBuyEvent> _unitBuyEvent;
    Ref<UnitBuilderUpdateEvent> _unitBuilderUpdateEvent;
    Ref<CameraSwitchEvent> _cameraSwitchEvent;
    Ref<UndoSwitchCameraEvent> _undoSwitchCameraEvent;

    Ref<BuildingController> _buildingController;
    Ref<Effect> _spawnIntroAnimatorEffect;
    UnitBuilderState _prevState = UnitBuilderState::OUT_OF_RANGE;
    /// Purchases that are still pending.
    int _currentlyBuilt = 0;
};

}  // namespace game
