/*
 * Ties the node's scale to its entity's life through two events, each starting a tween of the same
 * length. Death only shrinks the node and does not switch it off, so a later init can grow it
 * again.
 */
#include "game/samples/health_asset_sample.h"

#include "engine/tween/tween.h"

namespace game {

void HealthAssetSample::Describe(Type<HealthAssetSample>& type) {
    type.Name("TarvexHealth.Sample.HealthAssetSample")
        .Base<EntityBehavior>()
        .Inject("_initEvent", &HealthAssetSample::_initEvent)
        .Inject("_deathEvent", &HealthAssetSample::_deathEvent);
}

void HealthAssetSample::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_initEvent, &HealthAssetSample::OnHealthInitialized);
    Listen(_deathEvent, &HealthAssetSample::OnDeath);
}

// The target is a scale of 1, whatever the node was set up with.
void HealthAssetSample::OnHealthInitialized() { Tween::On(GetTransform()).Scale(Vec3(1), TWEEN_TIME); }

void HealthAssetSample::OnDeath() { Tween::On(GetTransform()).Scale(Vec3(0), TWEEN_TIME); }

}  // namespace game
