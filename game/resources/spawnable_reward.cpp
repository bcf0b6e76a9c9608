/*
 * Takes a pooled reward from toss to return. `Init` clears what the last use left behind and
 * throws the body, `FixedUpdate` adds the extra pull, and `Collect` plays the effects and hands
 * the piece back unless the player took it. The scale and parent recorded in `OnCreated` are what
 * each reuse goes back to.
 */
#include "game/resources/spawnable_reward.h"

#include "core/toolkit/object_extensions.h"
#include "engine/math/random.h"
#include "game/common/layer_tag_constants.h"
#include "game/hero/player_controller.h"
#include "gameplay/effects/easing_transition_3d.h"

namespace game {

// A force of 10 gives 10 upwards and at most 5 sideways, so the upward part is the same for each
// toss.
Vec3 RandomToss(float force) { return (Flat(Random().InsideUnitSphere()) * 0.5f + UP) * force; }

void SpawnableReward::Describe(Type<SpawnableReward>& type) {
    type.Name("Resources.Behaviour.SpawnableReward")
        .Base<PoolableObject>()
        .Field("_collectEffects", &SpawnableReward::_collectEffects)
        .Sibling("_physicsBody", &SpawnableReward::_physicsBody)
        .Sibling("_easingAsset", &SpawnableReward::_easingAsset);
}

void SpawnableReward::OnCreated() {
    PoolableObject::OnCreated();
    _initialScale = GetTransform().LocalScale();
    _initialParent = GetTransform().Parent();
}

void SpawnableReward::Init(const Vec3& direction, std::string_view fromName, int specificRewardAmount) {
    ResetScale();
    _fromName = fromName;
    _specificRewardAmount = specificRewardAmount;
    // A kinematic body does not react to impulses, so this has to come before the throw.
    _physicsBody->SetKinematic(false);
    // Speed and spin left from the last use would otherwise add to the new impulse.
    _physicsBody->SetVelocity({});
    _physicsBody->SetAngularVelocity({});
    _physicsBody->AddImpulse(direction);
    SceneObjectExtensions::SetLayerToAllChildren(GetSceneObject(), LayerTagConstants::CollidingWithGroundOnlyLayer);
}

void SpawnableReward::TossFrom(const Transform& origin, float force, std::string_view fromName, int amount) {
    GetTransform().SetPosition(origin.Position());
    GetTransform().SetRotation(origin.Rotation());
    Init(RandomToss(force), fromName, amount);
}

void SpawnableReward::FixedUpdate() {
    if (_physicsBody) _physicsBody->AddForce(-UP * GravityForce());
}

void SpawnableReward::Collect(const Ref<EntityBehavior>& collector) {
    _collectEffects.Trigger();
    if (!PlayerController::IsPlayer(collector)) SetCanRespawn();
}

void SpawnableReward::SetCanRespawn() {
    SetState(PoolObjectState::CAN_RESPAWN);
    // The local pose is kept, so the piece may jump in the world when its parent changes.
    GetTransform().SetParent(_initialParent, Keep::LOCAL_POSE);
}

}  // namespace game
