/*
 * Gives a bot's states their senses and their limbs. OnCreated draws a personality and subscribes
 * to events, OnStarted picks up the buildings that already exist and enters the first state, and
 * from then on the fixed step drives the state machine. Hits on the hero or its buildings force a
 * new state from outside that cycle. The queries share one pattern: take a list, price or filter
 * its items, and return the cheapest or a random one, so callers must be ready for an empty
 * result. Ranges and distances are squared throughout.
 */
#include "game/ai/hero_ai.h"

#include "game/ai/hero_ai_states.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/tower_defense.h"
#include "game/economy/currency_data.h"
#include "game/economy/inventory_data.h"
#include "game/economy/market_controller.h"
#include "game/hero/fighter_controller.h"
#include "game/match/in_game_state.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "game/resources/resource_reward_collector_controller.h"
#include "game/resources/resource_reward_emitter.h"

namespace game {

namespace {

/// The item of the lowest cost, and the first of equals. One of infinite cost is never taken.
template <class T, class Cost>
Ref<T> Cheapest(const std::vector<Ref<T>>& items, Cost costOf) {
    Ref<T> best;
    float least = INFINITE;
    for (const Ref<T>& item : items) {
        // An empty reference is priced as infinite, so `costOf` is never called on one.
        if (const float cost = item ? costOf(*item) : INFINITE; cost < least) {
            best = item;
            least = cost;
        }
    }
    return best;
}

// Takes the list by value, so erasing from it leaves the caller's own list whole. Empty references
// go first, which lets the condition take a plain reference.
template <class T, class Condition>
std::vector<Ref<T>> Where(std::vector<Ref<T>> items, Condition holds) {
    std::erase_if(items, [&](const Ref<T>& item) { return !item || !holds(*item); });
    return items;
}

// The comparison is strict: 30 percent wins on a draw of 29 and loses on 30, and 0 percent never
// wins.
bool Roll(float percent) { return percent > static_cast<float>(Random().Range(0, 100)); }

}  // namespace

void HeroAI::Describe(Type<HeroAI>& type) {
    type.Name("Hero.Behaviour.AI.HeroAI")
        .Base<EntityBehavior>()
        .Inject("_heroAIXpData", &HeroAI::_heroAIXpData)
        .Inject("_buildingBuiltEvent", &HeroAI::_buildingBuiltEvent)
        .Inject("_unitBuyEvent", &HeroAI::_unitBuyEvent)
        .Inject("_inGameState", &HeroAI::_inGameState)
        .Inject("_hpUpdateEvent", &HeroAI::_hpUpdateEvent)
        .Inject("_buildingAttackedEvent", &HeroAI::_buildingAttackedEvent)
        .Inject("_heroAIDataSet", &HeroAI::_heroAIDataSet)
        .Inject("_inventoryData", &HeroAI::_inventoryData)
        .Inject("_resourcesRuntimeSet", &HeroAI::_resourcesRuntimeSet)
        .Inject("_buildingRuntimeSet", &HeroAI::_buildingRuntimeSet)
        .Inject("_resourcesRewardIngameSet", &HeroAI::_resourcesRewardIngameSet)
        .Inject("_armyRuntimeSet", &HeroAI::_armyRuntimeSet)
        .Inject("_currency", &HeroAI::_currency)
        .Sibling("_armyController", &HeroAI::_armyController)
        .Sibling("_characterMover", &HeroAI::_characterMover)
        .Sibling("_unitBuilderController", &HeroAI::_unitBuilderController)
        .Sibling("_harversterController", &HeroAI::_harversterController)
        .Sibling("_fighterController", &HeroAI::_fighterController)
        .Sibling("_builderController", &HeroAI::_builderController)
        .Sibling("_health", &HeroAI::_health)
        .Sibling("_resourceRewardCollector", &HeroAI::_resourceRewardCollector);
}

void HeroAI::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_heroAIXpData, "_heroAIXpData");
    // Drawn once for this bot. The steps below read it, so it has to be chosen and checked first.
    _heroAIData = _heroAIDataSet->GetRandom();
    Require(_heroAIData, "_heroAIData");
    UpdateBuildingsNeededToAttack();
    // MoveTo dereferences this optional without a check, so it must be filled before any state can
    // steer.
    _obstacleAvoider.emplace(_heroAIData->obstacleMaxRaycast, _heroAIData->obstacleCheckRadius,
                             _heroAIData->obstacleCheckInterval);

    Listen(_buildingBuiltEvent, &HeroAI::OnBuildingBuilt);
    Listen(_inGameState, &HeroAI::OnStateChanged);
    Listen(_hpUpdateEvent, &HeroAI::OnHpUpdated);
    Listen(_buildingAttackedEvent, &HeroAI::OnBuildingAttacked);
    // The event reports only later changes, so the present state is applied by hand.
    OnStateChanged();
}

void HeroAI::OnStarted() {
    for (const Ref<BuildingController>& building : _buildingRuntimeSet->List()) {
        if (!Owns(*building)) continue;
        const Entity& entity = *building->GetEntity();
        // If the army owns several, the last in the list is kept; the same goes for the tower.
        if (const auto market = entity.GetEntityBehavior<MarketController>()) _marketController = market;
        if (const auto tower = entity.GetEntityBehavior<TowerDefense>()) _towerDefense = tower;
        // A respawned bot was not there to hear of these.
        if (building->Completed()) OnBuildingBuilt(building);
    }
    _stateMachine.SetStateForce(std::make_shared<HarvestAIState>());
}

void HeroAI::FixedUpdate() {
    // A dead hero keeps its state, but the state gets no fixed updates.
    if (_health->IsAlive()) _stateMachine.Update(Time::FIXED_STEP);
}

void HeroAI::LateUpdate() { _stateMachine.LateUpdate(Time::FIXED_STEP); }

void HeroAI::OnStateChanged() { SetEnabled(_inGameState->IsPlaying()); }

void HeroAI::OnHpUpdated(Ref<EntityBehavior> attacker, int) {
    // With a share of 0.25 and 200 starting points the limit is 50: at 50 the hero runs for its
    // tower, at 51 it strikes back.
    const float retreatHp = _heroAIData->randomHpCoefRetreat.GetSameRandom() * static_cast<float>(_health->StartHp());
    if (static_cast<float>(_health->CurrentHp()) <= retreatHp) {
        _stateMachine.SetStateForce(std::make_shared<GoToOwnTowerState>());
    } else {
        StrikeBack(attacker);
    }
}

void HeroAI::OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker) {
    if (Owns(*building)) StrikeBack(attacker);
}

void HeroAI::StrikeBack(const Ref<EntityBehavior>& attacker) {
    // Damage may come without an attacker; the current state then simply goes on.
    if (!attacker) return;
    const Ref<Health> target = attacker->GetEntity()->GetEntityBehavior<Health>();
    _stateMachine.SetStateForce(std::make_shared<GoToAttackAIState>(target, _fighterController->FighterSqrRange()));
}

void HeroAI::OnBuildingBuilt(Ref<EntityBehavior> building) {
    const Ref<BarracksController> barracks = building->GetEntity()->GetEntityBehavior<BarracksController>();
    // The event also tells of other buildings and other armies, so both are filtered out here.
    if (!barracks || !Owns(*barracks->GetBuildingController())) return;
    // The same barracks can be reported twice, by the scan in OnStarted and by the event, or again
    // when rebuilt. A second entry would double its odds in the random choice of
    // GetBuyableUnitsBarrack.
    if (std::ranges::find(_barracks, barracks) == _barracks.end()) _barracks.push_back(barracks);
}

bool HeroAI::Owns(const BuildingController& building) const {
    return building.GetArmyData() == _armyController->GetArmyData();
}

int HeroAI::UnitsCount() const {
    const ArmyRuntimeSet::Characters* army = _armyRuntimeSet->GetArmy(_armyController->GetArmyData());
    // The hero is counted in its own army, so 5 characters make 4 units. An army that is unknown
    // or empty gives 0, never -1.
    return army ? std::max(static_cast<int>(army->size()) - 1, 0) : 0;
}

float HeroAI::SqrMagnetRange() const { return _resourceRewardCollector->SqrMagnetRange(); }

void HeroAI::MoveTo(const Transform& target) {
    const Vec3 position = GetTransform().Position();
    Vec3 direction = Normalized(Flat(target.Position() - position));
    // Bends `direction` in place, so it must run between the normalizing and the move.
    _obstacleAvoider->AvoidObstacles(position, direction);
    _characterMover->Move(direction);
}

void HeroAI::Face(const Transform& target) {
    _characterMover->RotateTransform()->SetForward(Flat(target.Position() - GetTransform().Position()));
}

float HeroAI::SqrDistanceTo(const Transform& target) const {
    // Height counts here, though MoveTo and Face flatten it away. Compare the result with squared
    // ranges only.
    return SqrLength(target.Position() - GetTransform().Position());
}

Ref<ResourceReward> HeroAI::GetClosestResourceReward() const {
    return Cheapest(_resourcesRewardIngameSet->List(),
                    [&](const ResourceReward& pickup) { return SqrDistanceTo(pickup.GetTransform()); });
}

Ref<ResourceController> HeroAI::GetResourceTarget(const Kind& kind) const {
    return Cheapest(_resourcesRuntimeSet->List(), [&](const ResourceController& node) {
        const auto emitter = node.GetEntity()->GetEntityBehavior<ResourceRewardEmitter>();
        const bool yields = emitter && emitter->GetResourceRewardEmitterData()->resourceRewardData == kind;
        // Nodes of another kind are priced as infinite rather than filtered out, so if none yields
        // this kind the result is empty.
        return yields ? SqrDistanceTo(node.GetTransform()) : INFINITE;
    });
}

Ref<BuildingController> HeroAI::GetBuildingToBuild() const {
    return Cheapest(_buildingRuntimeSet->List(), [&](const BuildingController& building) {
        if (!Owns(building) || building.Completed()) return INFINITE;
        float price = 0;
        // Adds up the full recipe, not what is still owed, so paying part of it does not change
        // the order. All kinds weigh the same: 10 of one and 20 of another cost 30.
        for (const Kind& kind : building.RecipeResources()) price += building.TotalAmount(kind);
        return price;
    });
}

bool HeroAI::IsLastResourceRewardOfRecipe(const BuildingController& building, const Kind& kind) {
    return !building.RecipeResources().empty() && building.RecipeResources().back() == kind;
}

float HeroAI::Carried(const Kind& kind) const { return _inventoryData->GetAmount(_health, kind); }

bool HeroAI::HasEnoughResources(const BuildingController& building, float deltaAmount) const {
    return std::ranges::all_of(building.RecipeResources(), [&](const Kind& kind) {
        // The extra is asked for each kind separately: with 10 remaining and a delta of 5, the
        // hero must carry 15 of it. A building with an empty recipe passes at once.
        return HasEnoughResources(building.RemainingAmount(kind) + deltaAmount, kind);
    });
}

bool HeroAI::HasPendingResources() const {
    return _marketController && std::ranges::any_of(_marketController->RecipeResources(),
                                                    [&](const Kind& kind) { return Carried(kind) > 0; });
}

bool HeroAI::HasMinPendingResources() const {
    if (!_marketController || _marketController->RecipeResources().empty()) return false;
    // Only the last kind of the market's recipe is measured. The amount is drawn anew on each
    // call, so two calls in a row may disagree.
    return HasEnoughResources(_heroAIData->goToMarketResourcesRange.GetRandom(),
                              _marketController->RecipeResources().back());
}

Ref<BarracksController> HeroAI::GetBuyableUnitsBarrack() const {
    return ArrayExtension::Random(Where(_barracks, [&](const BarracksController& barracks) {
        // Being in `_barracks` does not mean it stands now, so completion is checked again.
        return barracks.GetBuildingController()->Completed() && !AffordableUnits(barracks).empty();
    }));
}

std::vector<Ref<UnitData>> HeroAI::AffordableUnits(const BarracksController& barracks) const {
    return Where(barracks.GetBarracksData()->units, [&](const UnitData& unit) { return CanBuy(unit); });
}

Ref<BuildingController> HeroAI::GetRandomBuildingToAttack() const {
    // What is left of an army that is out is worth no blow.
    return ArrayExtension::Random(Where(_buildingRuntimeSet->List(), [&](const BuildingController& building) {
        return !Owns(building) && !_armyRuntimeSet->IsOut(building.GetArmyData());
    }));
}

Ref<ArmyController> HeroAI::GetRandomArmyControllerToAttack() const {
    return ArrayExtension::Random(
        Where(_armyRuntimeSet->GetOpponentsArmyControllers(_armyController->GetArmyData()),
              [&](const ArmyController& commander) { return !_armyRuntimeSet->IsOut(commander.GetArmyData()); }));
}

void HeroAI::UpdateBuildingsNeededToAttack() {
    // BuildingsNeededToAttack keeps this draw until the next call, so the goal holds still while
    // the bot works towards it.
    BuildingsNeededToAttack = _heroAIData->randomBuildingsNeededToAttack.GetRandom();
}

HeroAI::Machine::StatePtr HeroAI::GetAttackState() {
    const HeroAIData& personality = *_heroAIData;
    // Too small an army ends it before any dice are rolled. The threshold is itself a fresh draw,
    // so the same army may pass on one call and fail on the next.
    if (UnitsCount() < personality.randomUnitsNeededToAttack.GetRandom()) return nullptr;

    if (Roll(personality.attackArmyProba)) {
        if (const Ref<BuildingController> building = GetRandomBuildingToAttack()) {
            return std::make_shared<GoToAttackAIState>(building->GetHealth(), building->AttackSqrRange());
        }
    }
    // Reached when the first roll fails and also when it wins but finds no target. With chances of
    // 40 and 50, and targets at hand, the second attack comes in about 30 of 100 calls, half of
    // the remaining 60.
    if (!Roll(personality.attackBuildingProba)) return nullptr;
    const Ref<ArmyController> commander = GetRandomArmyControllerToAttack();
    if (!commander) return nullptr;

    // Melee is rolled once, as the lambda is made, so every later call keeps to that choice. The
    // range itself is read on each call, because the army's radius may change. The references are
    // captured by value, so the lambda does not depend on this object.
    const auto range = [melee = Roll(personality.goToMeleeProba), fighter = _fighterController,
                        army = _armyController] {
        return melee ? fighter->FighterSqrRange() : army->CurrentSqrRadius();
    };
    // Hands over the range as it is now and the means to ask for it again.
    return std::make_shared<GoToAttackAIState>(commander->GetHealth(), range(), range);
}

}  // namespace game
