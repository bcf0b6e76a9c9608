#pragma once

#include <functional>
#include <memory>
#include "game/ai/hero_ai.h"

namespace game {

/// One thing that a bot can be doing. A state never acts in the step in which it hands over.
class HeroAIState : public HeroAI::Machine::IState {
public:
    using StatePtr = HeroAI::Machine::StatePtr;

    void Initialize(HeroAI& controlled) override { _heroAI = controlled; }
    void Enter() override {}
    StatePtr UpdateState(float deltaTime) override;
    void LateUpdateState(float) override {}
    void Exit() override {}

protected:
    virtual StatePtr CheckNextState() = 0;
    virtual void DoUpdateState(float deltaTime) = 0;

    /// Walks on while the target is out of range, and says whether it had to.
    bool Approach(const Transform& target, float sqrRange);

    Ref<HeroAI> _heroAI;
};

/// Fells a node of the kind that its next building needs, or else of any kind that the market buys.
class HarvestAIState : public HeroAIState {
public:
    /// It gathers this much more of each kind than a building needs.
    static constexpr float DELTA_BUILDING_ENOUGH_RESOURCES = 5;

    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;
    HeroAI::Kind ChooseKind() const;
    void UpdateTarget();

    Ref<BuildingController> _currentBuilding;
    Ref<ResourceController> _targetResource;
};

/// Goes from pickup to pickup.
class CollectResourcesAIState : public HeroAIState {
public:
    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;

    Ref<ResourceReward> _targetResourceReward;
    int _collectedResources = 0;
};

/// Feeds one site until it stands, or until the bot has nothing left that it needs.
class BuildAIState : public HeroAIState {
public:
    explicit BuildAIState(Ref<BuildingController> building) : _buildingController(building) {}

    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;
    bool CanContribute() const;

    Ref<BuildingController> _buildingController;
};

/// Buys one kind of soldier for as long as it can pay and the barracks stands.
class BuyUnitsAIState : public HeroAIState {
public:
    explicit BuyUnitsAIState(Ref<BarracksController> barracks) : _barracksController(barracks) {}

    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;

    Ref<BarracksController> _barracksController;
    Ref<UnitData> _unitData;
    double _buyTime = 0;
    double _startTime = 0;
};

/// Stays close to a target until it is dead, or too many soldiers are. The hero and its army fight by themselves.
class GoToAttackAIState : public HeroAIState {
public:
    /// Gives the squared range anew in every step.
    using CheckRangeDelegate = std::function<float()>;

    GoToAttackAIState(Ref<Health> target, float attackSqrRange, CheckRangeDelegate checkRange = {})
        : _targetHealth(target), _attackSqrRange(attackSqrRange), _checkRangeDelegate(std::move(checkRange)) {}

    const Ref<Health>& Target() const { return _targetHealth; }
    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;

    Ref<Health> _targetHealth;
    float _attackSqrRange;
    CheckRangeDelegate _checkRangeDelegate;
    int _randomRetreatUnits = 0;
    int _initialUnitsCount = 0;
};

/// Runs home to its tower, or to the ruin of it, and rests there.
class GoToOwnTowerState : public HeroAIState {
public:
    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;

    Ref<TowerDefense> _myTowerDefense;
    float _stopRangeSqr = 0;
};

/// Stands still, and then goes on to another state.
class WaitState : public HeroAIState {
public:
    /// As long as suits the player's level.
    static constexpr float PACED = -1;

    explicit WaitState(StatePtr nextState, float waitTime = PACED)
        : _nextState(std::move(nextState)), _waitTime(waitTime) {}

    void Enter() override;

private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float) override {}

    StatePtr _nextState;
    float _waitTime;
    double _startTime = 0;
};

/// Sells all that it carries. No other state leads here.
class GoToMarketAIState : public HeroAIState {
private:
    StatePtr CheckNextState() override;
    void DoUpdateState(float deltaTime) override;
};

}  // namespace game
