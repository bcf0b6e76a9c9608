/*
 * Spawns a row of UI icons that fly between two screen points. World objects are first projected
 * through the main camera, while UI elements already give screen positions. Animate creates each
 * icon under this transform and fills in its settings; the icon then runs its own flight from
 * OnStarted, so there is no launch call and no completion event here.
 */
#include "gameplay/effects/collected_money_animator.h"

#include "engine/render/camera.h"

namespace gameplay {

namespace {

Vec2 OnScreen(const Ref<Transform>& place) {
    return place.As<RectTransform>() ? place->Position() : Camera::Main()->WorldToScreenPoint(place->Position());
}

}  // namespace

void CollectedMoneyAnimator::Describe(Type<CollectedMoneyAnimator>& type) {
    type.Name("CollectedMoneyAnimator")
        .Base<Flight2D>()
        .Field("template", &CollectedMoneyAnimator::template_)
        .Field("count", &CollectedMoneyAnimator::count, AtLeast{0, "a count cannot be negative"})
        .Field("totalDuration", &CollectedMoneyAnimator::totalDuration, AtLeast{0, "a time cannot be negative"});
}

void CollectedMoneyAnimator::OnActivated() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) Destroy(GetTransform().Child(i).GetSceneObject());
}

void CollectedMoneyAnimator::Animate(const Ref<Transform>& start, const Ref<Transform>& target, int overrideCount) {
    Animate(OnScreen(start), OnScreen(target), overrideCount);
}

void CollectedMoneyAnimator::Animate(const Vec2& start, const Vec2& target, int overrideCount) {
    if (overrideCount >= 0) count = overrideCount;
    for (int i = 0; i < count; ++i) {
        const Ref<EasingTransition> icon = Instantiate(template_, {GetTransform(), Vec3(start, 0)});
        // Only the shared Flight2D settings are copied. These and the fields below must be in
        // place before the icon's OnStarted begins Fly, which reads them.
        static_cast<Flight2D&>(*icon) = *this;
        // Three icons over 0.6 seconds wait 0, 0.2 and 0.4 seconds.
        icon->delayToStart = totalDuration * i / count;
        icon->startingPos = Vec3(start, 0);
        icon->targetPos = Vec3(target, 0);
    }
}

}  // namespace gameplay
