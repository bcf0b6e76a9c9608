/*
 * Runs a building's cycle from site to standing and back. Consume pours into the recipe until each
 * ingredient is full, then SetBuilt switches the health on and the built event goes out. Lost hit
 * points come back through OnHpUpdated, and death through OnDeath, which empties the recipe so
 * that it can be poured again. State is changed before the matching event is sent, so listeners
 * can query the controller, and the news of a fall follows after a delay.
 */
#include "game/buildings/building_controller.h"

#include "analytics/center/analytics_manager.h"
#include "core/toolkit/sequence.h"
#include "engine/scene/scene.h"
#include "game/army/army_controller.h"
#include "game/resources/resource_reward_data.h"

namespace game {

void BuildingController::Describe(Type<BuildingController>& type) {
    type.Name("Building.Behaviour.BuildingController")
        .Base<EntityBehavior>()
        .Field("_buildingData", &BuildingController::_buildingData)
        .Field("_armyData", &BuildingController::_armyData)
        .Field("_hitEffects", &BuildingController::_hitEffects)
        .Field("_destroyEffects", &BuildingController::_destroyEffects)
        .Field("_alreadyBuilt", &BuildingController::_alreadyBuilt)
        .Sibling("_health", &BuildingController::_health)
        .Inject("_analyticsManager", &BuildingController::_analyticsManager)
        .Inject("_buildingControllerRuntimeSet", &BuildingController::_buildingControllerRuntimeSet)
        .Inject("_buildingBuildUpdatedEvent", &BuildingController::_buildingBuildUpdatedEvent)
        .Inject("_buildingBuiltEvent", &BuildingController::_buildingBuiltEvent)
        .Inject("_buildingHpUpdatedEvent", &BuildingController::_buildingHpUpdatedEvent)
        .Inject("_buildingDestroyedEvent", &BuildingController::_buildingDestroyedEvent)
        .Inject("_buildingAttackedEvent", &BuildingController::_buildingAttackedEvent)
        .Inject("_hpUpdateEvent", &BuildingController::_hpUpdateEvent)
        .Inject("_deathEvent", &BuildingController::_deathEvent)
        .Method("DebugDoKill", &BuildingController::DebugDoKill)
        .Method("DebugDoHit", &BuildingController::DebugDoHit);
}

void BuildingController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_buildingData, "_buildingData");
    // Ranges are kept squared to be compared with squared distances, which spares a square root: a
    // range of 3 is stored as 9.
    _buildBuildSqrRange = _buildingData->buildingRange * _buildingData->buildingRange;
    _attaqueSqrRange = _buildingData->attackRange * _buildingData->attackRange;
    Listen(_hpUpdateEvent, &BuildingController::OnHpUpdated);
    Listen(_deathEvent, &BuildingController::OnDeath);

    for (const auto& [kind, amount] : _buildingData->recipe) {
        _resourceRewardDatas.push_back(kind);
        // If a kind is listed twice, the later amount replaces the earlier one: 5 and then 3 of
        // the same kind need 3, not 8.
        std::erase_if(_recipe, [&](const Ingredient& earlier) { return earlier.kind == kind; });
        _recipe.push_back({kind, static_cast<float>(amount)});
    }

    _buildingControllerRuntimeSet->Add(this);
    // A snapshot from creation, not updated in this class; the search for the closest opponent
    // building measures from it.
    _entityRuntimeData.position = GetTransform().Position();
    _entityRuntimeData.rotation = GetTransform().Rotation();
}

void BuildingController::OnStarted() {
    // Gives listeners their starting amounts; the panel creates its rows from these events.
    for (const auto& [kind, needed, poured] : _recipe) {
        _buildingBuildUpdatedEvent->Trigger(*this, kind, CeilToInt(poured), CeilToInt(needed));
    }
    // An empty recipe could never be completed by Consume, which throws for any kind, so such a
    // building stands at once.
    if (_recipe.empty() || _alreadyBuilt) {
        SetBuilt(true);
        _buildingBuiltEvent->Trigger(this);
    }
}

void BuildingController::OnDestroyed() { _buildingControllerRuntimeSet->Remove(this); }

float BuildingController::RemainingAmount(const Ref<ResourceRewardData>& kind) const {
    const auto found = std::ranges::find(_recipe, kind, &Ingredient::kind);
    return found == _recipe.end() ? 0 : found->needed - found->poured;
}

float BuildingController::TotalAmount(const Ref<ResourceRewardData>& kind) const {
    const auto found = std::ranges::find(_recipe, kind, &Ingredient::kind);
    return found == _recipe.end() ? 0 : found->needed;
}

// Kinds are weighted by amount, not averaged: with 10 of one and 30 of another needed, pouring all
// 10 of the first gives 10 / 40 = 0.25. A recipe whose amounts are all 0 counts as 1, which also
// avoids dividing by zero.
float BuildingController::TotalProgress() const {
    float poured = 0;
    float needed = 0;
    for (const Ingredient& ingredient : _recipe) {
        poured += ingredient.poured;
        needed += ingredient.needed;
    }
    return needed > 0 ? poured / needed : 1;
}

void BuildingController::Consume(const Ref<ResourceRewardData>& kind, float amount) {
    const auto found = std::ranges::find(_recipe, kind, &Ingredient::kind);
    if (found == _recipe.end()) throw ArgumentError("RessourceRewardData " + kind->Name() + " not in recipe");
    if (_built) return;

    // Hundreds of small pourings add up to a hair less than the hero gave, who may have had not a crumb more.
    constexpr float ROUNDING = 1e-3f;
    found->poured += amount;
    // With 10 needed, 9.9995 is past the limit of 9.999 and becomes exactly 10, as does 12. The
    // completeness test below relies on this exact value.
    if (found->poured >= found->needed - ROUNDING) found->poured = found->needed;
    const bool complete =
        std::ranges::all_of(_recipe, [](const Ingredient& each) { return each.poured >= each.needed; });
    _buildingBuildUpdatedEvent->Trigger(*this, kind, RoundToInt(found->poured), RoundToInt(found->needed));
    if (!complete) return;

    // Must come before the built event, so that its listeners find Completed() true and the health
    // initialised.
    SetBuilt(true);
    if (_armyData && _armyData->isPlayer) {
        using Asset = AnalyticsManager::AssetParams;
        _analyticsManager->SendAssetAquiredEvent(Asset::One(Asset::ASSET_TYPE::BUILDING, _buildingData->buildingName));
    }
    _buildingBuiltEvent->Trigger(this);
}

void BuildingController::SetBuilt(bool built) {
    _built = built;
    // Cleared only on raising: OnDeath records the feller just before the fall calls this with
    // false, and it has to outlast that.
    if (built) _felledBy = nullptr;
    if (!_health) return;
    _health->SetEnabled(built);
    // Each raising initialises the health anew, as the previous fall left it dead.
    if (built) _health->Init();
}

void BuildingController::OnHpUpdated(Ref<EntityBehavior> from, int) {
    _hitEffects.Trigger();
    // The time moves only when an attack is announced, so a long siege is announced again and
    // again. After one at 20 s, a hit at 25 s is silent and one at 31 s is announced.
    if (Time::Now() - _lastAttackTime > BUILDING_ATTACK_INTERVAL) {
        _lastAttackTime = Time::Now();
        _buildingAttackedEvent->Trigger(this, from);
    }
    _buildingHpUpdatedEvent->Trigger(_health);
}

void BuildingController::OnDeath(Ref<EntityBehavior> from, Vec3) {
    _felledBy = from ? ArmyOf(*from->GetEntity()) : nullptr;
    DestroyBuilding();
}

void BuildingController::DestroyBuilding() {
    // Also stops a second fall while the first is still waiting to be announced.
    if (!_built) return;
    // Its health dies first, and that brings it back here.
    if (_health && _health->IsAlive()) return ForceDestroyBuilding();

    for (Ingredient& ingredient : _recipe) ingredient.poured = 0;
    // The site accepts pourings from here on, even before the destruction is announced.
    SetBuilt(false);
    _destroyEffects.Trigger();
    Sequence::Run({this, &BuildingController::AnnounceDestruction}, _buildingData->destroyDelay);
}

void BuildingController::AnnounceDestruction() {
    // The scene may have been unloaded during the delay.
    if (GetSceneObject().GetScene()->IsLoaded()) _buildingDestroyedEvent->Trigger(this);
}

void BuildingController::ForceDestroyBuilding() {
    if (!_health || !_health->IsAlive()) return;
    // This is no attack, so it is not announced as one.
    _lastAttackTime = Time::Now();
    _health->SetInvincible(false);
    // The hit leads to OnHpUpdated, which compares against the time set above, so that must be set
    // first. With no attacker given, FelledBy stays empty.
    _health->DecrementHp(_health->CurrentHp(), nullptr, {});
}

void BuildingController::DebugDoKill() {
    if (_health) _health->DecrementHp(_health->CurrentHp(), nullptr, {});
}

void BuildingController::DebugDoHit() {
    if (_health) _health->DecrementHp(_health->CurrentHp() / 2, nullptr, {});
}

}  // namespace game
