#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "game/layer.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/entity_behavior.h"
#include "gameplay/pool/poolable_object.h"

namespace gameplay {
class EasingTransition3D;
}

namespace game {

/// An impulse of `force` upwards, with up to half of that to a random side.
Vec3 RandomToss(float force);

/// A pooled thing that is thrown into the air and then collected: a log, a stone, a coin.
class SpawnableReward : public PoolableObject {
public:
    /// It is worth what its kind says.
    static constexpr int NO_SPECIFIC_AMOUNT = -1;

    static void Describe(Type<SpawnableReward>& type);

    /// Pulls it down, on top of gravity.
    virtual float GravityForce() const = 0;
    /// A bot's goes back to the pool at once. The player's is left to the HUD.
    virtual void Collect(const Ref<EntityBehavior>& collector);
    /// Throws it from where it is, with `direction` as the impulse. `fromName` is the source that analytics hears of.
    virtual void Init(const Vec3& direction, std::string_view fromName, int specificRewardAmount);

    /// Puts it at `origin`, and has `Init` throw it with a `RandomToss`.
    void TossFrom(const Transform& origin, float force, std::string_view fromName, int amount = NO_SPECIFIC_AMOUNT);
    /// Hands it back to the pool.
    void SetCanRespawn();
    void ResetScale() { GetTransform().SetLocalScale(_initialScale); }

    const Ref<Rigidbody>& PhysicsBody() const { return _physicsBody; }
    const Ref<EasingTransition3D>& EasingAsset() const { return _easingAsset; }
    /// 0 or less: its kind's default.
    int SpecificRewardAmount() const { return _specificRewardAmount; }
    const std::string& FromName() const { return _fromName; }

protected:
    void OnCreated() override;

private:
    void FixedUpdate() override;

    EffectsList _collectEffects;
    /// A piece that is only ever carried needs none.
    Ref<Rigidbody> _physicsBody;
    Ref<EasingTransition3D> _easingAsset;

    Vec3 _initialScale{1};
    Ref<Transform> _initialParent;
    int _specificRewardAmount = NO_SPECIFIC_AMOUNT;
    std::string _fromName;
};

}  // namespace game
