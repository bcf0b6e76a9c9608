/*
 * Decides what a bot does next and moves it there: to a node, a pickup, a building site, the
 * barracks, a fight or its own tower. UpdateState asks CheckNextState for a successor and lets
 * DoUpdateState act only when there is none. Harvesting is the hub: it leads to pickups, building
 * or buying, and these come back to it after a pause, unless an attack comes up while buying. A
 * state gets its target from its constructor or in Enter. What must outlast a state, such as
 * BuildingsCreated, is kept on the shared HeroAI.
 */
#include "game/ai/hero_ai_states.h"

#include "game/buildings/tower_defense.h"
#include "game/economy/market_controller.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"

namespace game {

namespace {

using StatePtr = HeroAIState::StatePtr;

// The next state is built before the pause, with arguments chosen at that moment. A site or
// barracks can change while the bot waits, so the states that take one check it again.
template <class State, class... Args>
StatePtr AfterPause(Args... args) {
    return std::make_shared<WaitState>(std::make_shared<State>(args...));
}

}  // namespace

// This order lets DoUpdateState use a target without a null check: CheckNextState has just made
// sure of it in the same step.
StatePtr HeroAIState::UpdateState(float deltaTime) {
    StatePtr next = CheckNextState();
    if (!next) DoUpdateState(deltaTime);
    return next;
}

// Both sides are squared, so a range of 3 is passed as 9. Exactly at the range counts as arrived.
bool HeroAIState::Approach(const Transform& target, float sqrRange) {
    const bool far = _heroAI->SqrDistanceTo(target) > sqrRange;
    if (far) _heroAI->MoveTo(target);
    return far;
}

void HarvestAIState::Enter() {
    // Once enough is built, _currentBuilding stays null, which turns the whole state from building
    // to buying soldiers.
    if (_heroAI->BuildingsCreated < _heroAI->BuildingsNeededToAttack) _currentBuilding = _heroAI->GetBuildingToBuild();
    _heroAI->CurrentHarvestResourceRewardData = ChooseKind();
    UpdateTarget();
}

// Takes the first kind still short: with 20 remaining and 15 carried it picks that kind, with 20
// carried it looks at the next. With nothing short, or no building, it falls back on a random kind
// from the market, and on null without a market.
HeroAI::Kind HarvestAIState::ChooseKind() const {
    if (_currentBuilding) {
        for (const HeroAI::Kind& kind : _currentBuilding->RecipeResources()) {
            if (_currentBuilding->RemainingAmount(kind) > _heroAI->Carried(kind)) return kind;
        }
    }
    const Ref<MarketController>& market = _heroAI->GetMarketController();
    return market ? ArrayExtension::Random(market->RecipeResources()) : nullptr;
}

void HarvestAIState::UpdateTarget() {
    const HeroAI::Kind& kind = _heroAI->CurrentHarvestResourceRewardData;
    // A target is kept once found; the search runs again only while there is none.
    if (kind && !_targetResource) _targetResource = _heroAI->GetResourceTarget(kind);
}

StatePtr HarvestAIState::CheckNextState() {
    // Comes before everything else, so that a felled node's pickups are gathered before the bot
    // thinks of spending or fighting.
    if (_targetResource && (!_targetResource->IsAlive() || !_targetResource->GetSceneObject().IsActiveInHierarchy())) {
        return std::make_shared<CollectResourcesAIState>();
    }
    // Spending waits until the harvester is idle, so that a node being worked on is not left
    // halfway.
    if (_heroAI->HarvesterState() == HarversterController::STATE::IDLE) {
        if (_currentBuilding) {
            if (_heroAI->CurrentHarvestResourceRewardData &&
                _heroAI->HasEnoughResources(*_currentBuilding, DELTA_BUILDING_ENOUGH_RESOURCES)) {
                return AfterPause<BuildAIState>(_currentBuilding);
            }
        } else if (_heroAI->HasMinPendingResources()) {
            if (const auto barracks = _heroAI->GetBuyableUnitsBarrack()) return AfterPause<BuyUnitsAIState>(barracks);
        }
    }
    // Asked after building and buying, which therefore win over an attack in the same step.
    if (StatePtr attack = _heroAI->GetAttackState()) return attack;
    return _targetResource ? nullptr : std::make_shared<CollectResourcesAIState>();
}

void HarvestAIState::DoUpdateState(float) {
    UpdateTarget();
    // No walking while it harvests, since a move order would pull it away from the node.
    if (_targetResource && _heroAI->HarvesterState() != HarversterController::STATE::HARVESING) {
        _heroAI->MoveTo(_targetResource->GetTransform());
    }
}

void CollectResourcesAIState::Enter() {
    _targetResourceReward = _heroAI->GetClosestResourceReward();
    _collectedResources = 0;
}

StatePtr CollectResourcesAIState::CheckNextState() {
    // Sticks to its pickup while that is in use, even if another is closer by now.
    if (_targetResourceReward && _targetResourceReward->State() == PoolObjectState::IN_USE) return nullptr;

    const Ref<ResourceReward> closest = _heroAI->GetClosestResourceReward();
    // Counts changes of target, not pickups gained: one that somebody else took counts as well.
    // Getting the same pickup back does not count.
    if (std::exchange(_targetResourceReward, closest) != closest) ++_collectedResources;
    if (closest && _collectedResources < _heroAI->GetHeroAIData()->maxCollectedResourcesPerRow) return nullptr;
    return AfterPause<HarvestAIState>();
}

void CollectResourcesAIState::DoUpdateState(float) {
    Approach(_targetResourceReward->GetTransform(), _heroAI->SqrMagnetRange());
}

void BuildAIState::Enter() {
    Require(_heroAI->Builder(), "buildingController");
    _heroAI->Builder()->SetSpecificBuildingToBuild(_buildingController);
}

// Carrying just anything would not do: with spare wood and no stone, it would wait at the site for ever.
bool BuildAIState::CanContribute() const {
    // One kind that is both still needed and carried is enough.
    return std::ranges::any_of(_buildingController->RecipeResources(), [&](const HeroAI::Kind& kind) {
        return _buildingController->RemainingAmount(kind) > 0 && _heroAI->Carried(kind) > 0;
    });
}

StatePtr BuildAIState::CheckNextState() {
    if (_buildingController && !_buildingController->Completed() && CanContribute()) return nullptr;
    // Counts the site if it stands by now, whoever delivered the last of it. Giving up for lack of
    // resources leaves the count alone, yet the number needed is updated either way.
    if (_buildingController && _buildingController->Completed()) ++_heroAI->BuildingsCreated;
    _heroAI->UpdateBuildingsNeededToAttack();
    return AfterPause<HarvestAIState>();
}

void BuildAIState::DoUpdateState(float) {
    Approach(_buildingController->GetTransform(), _buildingController->BuildSqrRange());
}

void BuyUnitsAIState::Enter() {
    if (_barracksController) _unitData = ArrayExtension::Random(_heroAI->AffordableUnits(*_barracksController));
    _startTime = Time::Now();
}

StatePtr BuyUnitsAIState::CheckNextState() {
    const bool open = _barracksController && _barracksController->GetBuildingController()->Completed();
    // Checked anew in each step, because every purchase leaves less to pay with.
    if (open && _unitData && _heroAI->CanBuy(*_unitData)) return nullptr;
    if (StatePtr attack = _heroAI->GetAttackState()) return attack;
    return AfterPause<HarvestAIState>();
}

void BuyUnitsAIState::DoUpdateState(float) {
    const UnitBuilderState state = _heroAI->GetUnitBuilderState();
    if (state == UnitBuilderState::OUT_OF_RANGE) {
        // A purchase needs both range and time: the interval runs from the last purchase, and
        // GetBuyTime is given the moment this state began.
        _heroAI->MoveTo(_barracksController->GetTransform());
    } else if (state == UnitBuilderState::CAN_BUY &&
               Time::Now() - _buyTime >= _unitData->GetBuyData()->GetBuyTime(_startTime)) {
        _buyTime = Time::Now();
        _heroAI->BuyUnit(_unitData);
    }
}

void GoToAttackAIState::Enter() {
    _randomRetreatUnits = _heroAI->GetHeroAIData()->randomUnitsRetreat.GetRandom();
    _initialUnitsCount = _heroAI->UnitsCount();
}

StatePtr GoToAttackAIState::CheckNextState() {
    // The smaller number counts, so a small army does not flee at once. Starting with 3 soldiers
    // and a drawn limit of 5, it retreats below 3; starting with 8, below 5.
    if (_heroAI->UnitsCount() < std::min(_initialUnitsCount, _randomRetreatUnits)) {
        _heroAI->UpdateBuildingsNeededToAttack();
        return std::make_shared<GoToOwnTowerState>();
    }
    return _targetHealth && _targetHealth->IsAlive() ? nullptr : std::make_shared<HarvestAIState>();
}

void GoToAttackAIState::DoUpdateState(float) {
    // With a delegate the range given to the constructor is replaced before its first use.
    if (_checkRangeDelegate) _attackSqrRange = _checkRangeDelegate();
    const Transform& target = _targetHealth->GetTransform();
    // A hero swings only at what is before it, so one with its back to the target would stand there for good.
    if (!Approach(target, _attackSqrRange)) _heroAI->Face(target);
}

void GoToOwnTowerState::Enter() {
    _myTowerDefense = _heroAI->GetTowerDefense();
    // Half of the squared range is about 0.7 of the range itself: for a range of 10 it stops 7.1
    // away, well under the tower's cover.
    if (_myTowerDefense) _stopRangeSqr = _myTowerDefense->AttackSqrRange() * 0.5f;
}

StatePtr GoToOwnTowerState::CheckNextState() {
    // Without a tower there is nowhere to run, so it rests where it is.
    if (_myTowerDefense && _heroAI->SqrDistanceTo(_myTowerDefense->GetTransform()) >= _stopRangeSqr) return nullptr;
    const float rest = _heroAI->GetHeroAIData()->randomRetreatWaitTime.GetRandom();
    return std::make_shared<WaitState>(std::make_shared<HarvestAIState>(), rest);
}

void GoToOwnTowerState::DoUpdateState(float) { _heroAI->MoveTo(_myTowerDefense->GetTransform()); }

void WaitState::Enter() {
    _startTime = Time::Now();
    // Only a negative time is drawn here, by the player's level; a rest passed in, as after a
    // retreat, is kept.
    if (_waitTime < 0) _waitTime = _heroAI->GetHeroAIXpData()->GetRandomWaitStateTime().GetRandom();
}

StatePtr WaitState::CheckNextState() { return Time::Now() - _startTime >= _waitTime ? _nextState : nullptr; }

// Reaching the market does not end this state; having nothing left pending does.
StatePtr GoToMarketAIState::CheckNextState() {
    if (_heroAI->HasPendingResources()) return nullptr;
    if (const auto barracks = _heroAI->GetBuyableUnitsBarrack()) return std::make_shared<BuyUnitsAIState>(barracks);
    return std::make_shared<HarvestAIState>();
}

void GoToMarketAIState::DoUpdateState(float) {
    const MarketController& market = *_heroAI->GetMarketController();
    Approach(market.GetTransform(), market.BuildSqrRange());
}

}  // namespace game
