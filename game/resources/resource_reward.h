#pragma once

#include "engine/physics/contact.h"
#include "game/resources/resource_reward_data.h"
#include "game/resources/spawnable_reward.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

/// The pickups that lie about and that no hero has claimed.
class ResourcesRewardIngameSet : public GenericRuntimeSet<Ref<ResourceReward>> {
public:
    static void Describe(Type<ResourcesRewardIngameSet>& type);
};

/// (collector, pickup), just before the collector is credited.
struct ResourceRewardCollectedEvent : GameEvent<Ref<EntityBehavior>, Ref<ResourceReward>> {
    static void Describe(Type<ResourceRewardCollectedEvent>& type) {
        DescribeChannel(type, "Resources.Event.ResourceRewardCollectedEvent");
    }
};

/// A pickup of one kind of resource. Once thrown, it lies until a hero's magnet draws it in.
class ResourceReward : public SpawnableReward, public IContactHandler {
public:
    static void Describe(Type<ResourceReward>& type);

    const Ref<ResourceRewardData>& Data() const { return _resourceRewardData; }
    float Range() const { return _resourceRewardData->collectRange; }
    float SqrRange() const { return Range() * Range(); }
    bool CanMagnet() const { return _canMagnet; }
    /// The units that it is worth.
    int Amount() const;

    float GravityForce() const override { return _resourceRewardData->gravityForce; }
    void Init(const Vec3& direction, std::string_view fromName, int specificRewardAmount) override;
    void Collect(const Ref<EntityBehavior>& collector) override;
    void OnContactBegin(const Collision&) override { _collisionEffects.Trigger(); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    Routine ActivateCanCollectRoutine();

    Ref<ResourceRewardData> _resourceRewardData;
    Ref<ResourcesRewardIngameSet> _resourcesRewardIngameSet;
    Ref<ResourceRewardCollectedEvent> _resourceRewardCollectedEvent;
    EffectsList _displayEffects;
    EffectsList _collisionEffects;

    bool _canMagnet = false;
};

}  // namespace game
