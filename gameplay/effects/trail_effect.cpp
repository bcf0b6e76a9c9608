/*
 * Hides and clears the trails below this object when it is deactivated, and shows them a short
 * delay after it is activated. In between, each update compares the position with the last one and
 * clears the trails after a jump.
 */
#include "gameplay/effects/trail_effect.h"

#include "engine/scene/transform.h"

namespace gameplay {

void TrailEffect::Describe(Type<TrailEffect>& type) {
    type.Name("TrailEffect")
        .Field("activationDelay", &TrailEffect::activationDelay, AtLeast{0, "a time cannot be negative"});
}

void TrailEffect::OnCreated() {
    // The list is made once, so children that are inactive now have to be included or they would
    // be missed later.
    trails = GetSceneObject().GetComponentsInChildren<TrailRenderer>(Inactive::INCLUDE);
    previousPosition = GetTransform().Position();
    Show(false);
}

void TrailEffect::OnActivated() { StartRoutine(ShowSoon()); }

void TrailEffect::OnDeactivated() {
    // Otherwise a ShowSoon that is still waiting could turn the trails on again after they were
    // hidden.
    StopAllRoutines();
    Show(false);
}

void TrailEffect::Update() {
    const Vec3 position = GetTransform().Position();
    // The exchange stores the new position even when the method returns here, so the distance is
    // that of one update's move and not of a slow drift. A move of exactly 20 is no jump.
    if (Distance(std::exchange(previousPosition, position), position) <= trailClearMinDistance) return;
    for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
}

Routine TrailEffect::ShowSoon() {
    co_await WaitForSeconds(activationDelay);
    Show(true);
}

void TrailEffect::Show(bool shown) {
    for (const Ref<TrailRenderer>& trail : trails) {
        trail->SetEnabled(shown);
        if (!shown) trail->Clear();
    }
}

}  // namespace gameplay
