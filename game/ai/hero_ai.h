#pragma once

#include <optional>
#include <vector>
#include "game/ai/hero_ai_data.h"
#include "game/ai/hero_ai_xp_data.h"
#include "game/ai/obstacle_avoider.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/hero/builder_controller.h"
#include "game/hero/harverster_controller.h"
#include "game/match/state_machine.h"

namespace game {

class CurrencyData;
class FighterController;
class InGameState;
class MarketController;
class ResourceReward;
class ResourceRewardCollectorController;
class ResourcesRewardIngameSet;
class TowerDefense;

/// Plays a bot's hero while the match is on. Its states decide what to do next; it answers their questions, steers for
/// them, and overrules them when the hero or one of its buildings is hit.
class HeroAI : public EntityBehavior {
public:
    using Machine = StateMachine<HeroAI>;
    using Kind = Ref<ResourceRewardData>;

    static void Describe(Type<HeroAI>& type);

    Machine& GetStateMachine() { return _stateMachine; }
    const Ref<HeroAIData>& GetHeroAIData() const { return _heroAIData; }
    const Ref<HeroAIXpData>& GetHeroAIXpData() const { return _heroAIXpData; }
    const Ref<InventoryData>& GetInventoryData() const { return _inventoryData; }
    const Ref<CurrencyData>& Currency() const { return _currency; }
    /// Its own, whether or not they stand.
    const Ref<MarketController>& GetMarketController() const { return _marketController; }
    const Ref<TowerDefense>& GetTowerDefense() const { return _towerDefense; }
    const Ref<BuilderController>& Builder() const { return _builderController; }

    HarversterController::STATE HarvesterState() const { return _harversterController->State(); }
    ConsumerState BuilderState() const { return _builderController->State(); }
    UnitBuilderState GetUnitBuilderState() const { return _unitBuilderController->State(); }
    /// Without the hero.
    int UnitsCount() const;
    float SqrMagnetRange() const;

    /// One push towards the target and around obstacles. Call it once in each fixed step.
    void MoveTo(const Transform& target);
    void Face(const Transform& target);
    float SqrDistanceTo(const Transform& target) const;

    Ref<ResourceReward> GetClosestResourceReward() const;
    /// The nearest node that yields that kind.
    Ref<ResourceController> GetResourceTarget(const Kind& kind) const;
    /// The cheapest of its own that does not stand.
    Ref<BuildingController> GetBuildingToBuild() const;
    static bool IsLastResourceRewardOfRecipe(const BuildingController& building, const Kind& kind);

    float Carried(const Kind& kind) const;
    bool HasEnoughResources(float desiredAmount, const Kind& kind) const { return Carried(kind) >= desiredAmount; }
    /// All that the building still needs, and `deltaAmount` more of each kind.
    bool HasEnoughResources(const BuildingController& building, float deltaAmount) const;
    /// It carries something that the market buys.
    bool HasPendingResources() const;
    /// It carries enough to go shopping, by a fresh draw.
    bool HasMinPendingResources() const;

    /// One that stands, and sells something that it can pay for.
    Ref<BarracksController> GetBuyableUnitsBarrack() const;
    std::vector<Ref<UnitData>> AffordableUnits(const BarracksController& barracks) const;
    bool CanBuy(const UnitData& unit) const { return HasEnoughResources(unit.amount, unit.resourceRewardData); }
    void BuyUnit(const Ref<UnitData>& unit) { _unitBuyEvent->Trigger(_unitBuilderController, unit); }

    Ref<BuildingController> GetRandomBuildingToAttack() const;
    Ref<ArmyController> GetRandomArmyControllerToAttack() const;
    /// An attack, if its army is large enough and the dice agree.
    Machine::StatePtr GetAttackState();
    void UpdateBuildingsNeededToAttack();

    Kind CurrentHarvestResourceRewardData;
    int BuildingsCreated = 0;
    int BuildingsNeededToAttack = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void FixedUpdate() override;
    void LateUpdate() override;

    void OnStateChanged();
    void OnHpUpdated(Ref<EntityBehavior> attacker, int delta);
    void OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker);
    void OnBuildingBuilt(Ref<EntityBehavior> building);
    void StrikeBack(const Ref<EntityBehavior>& attacker);
    bool Owns(const BuildingController& building) const;

    Ref<HeroAIXpData> _heroAIXpData;
    Ref<BuildingBuiltEvent> _buildingBuiltEvent;
    Ref<UnitBuyEvent> _unitBuyEvent;
    Ref<InGameState> _inGameState;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<BuildingAttackedEvent> _buildingAttackedEvent;
    Ref<HeroAIDataSet> _heroAIDataSet;
    Ref<InventoryData> _inventoryData;
    Ref<ResourcesControllerIngameSet> _resourcesRuntimeSet;
    Ref<BuildingControllerRuntimeSet> _buildingRuntimeSet;
    Ref<ResourcesRewardIngameSet> _resourcesRewardIngameSet;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<CurrencyData> _currency;
    Ref<ArmyController> _armyController;
    Ref<CharacterMover> _characterMover;
    Ref<UnitBuilderController> _unitBuilderController;
    Ref<HarversterController> _harversterController;
    Ref<FighterController> _fighterController;
    Ref<BuilderController> _builderController;
    Ref<Health> _health;
    Ref<ResourceRewardCollectorController> _resourceRewardCollector;

    Ref<HeroAIData> _heroAIData;
    Machine _stateMachine{*this};
    std::optional<ObstacleAvoider> _obstacleAvoider;
    Ref<MarketController> _marketController;
    Ref<TowerDefense> _towerDefense;
    /// Its own that have stood at some time.
    std::vector<Ref<BarracksController>> _barracks;
};

}  // namespace game
