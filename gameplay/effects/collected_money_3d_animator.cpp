/*
 * Launches a burst of 3D pieces and reports when the first one lands. The Transform overload of
 * Animate turns UI positions into world points and passes them to the Vec3 overload, which copies
 * this object's Flight3D settings onto each piece and calls Launch. From there the pieces fly on
 * their own, and the first one calls back through OnFirstArrived.
 */
#include "gameplay/effects/collected_money_3d_animator.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

void CollectedMoney3DAnimator::Describe(Type<CollectedMoney3DAnimator>& type) {
    type.Name("CollectedMoney3DAnimator")
        .Base<Flight3D>()
        .Field("template", &CollectedMoney3DAnimator::template_)
        .Field("asset", &CollectedMoney3DAnimator::asset)
        .Field("count", &CollectedMoney3DAnimator::count, AtLeast{0, "a count cannot be negative"})
        .Field("totalDuration", &CollectedMoney3DAnimator::totalDuration, AtLeast{0, "a time cannot be negative"});
}

void CollectedMoney3DAnimator::OnActivated() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) Destroy(GetTransform().Child(i).GetSceneObject());
}

void CollectedMoney3DAnimator::Animate(const Ref<Transform>& start, const Ref<Transform>& target, int overrideCount) {
    Vec3 point = start->Position();
    if (start.As<RectTransform>() && target.As<RectTransform>()) {
        point = ConvertUIToWorldPos(point);
    } else if (start.As<RectTransform>()) {
        // With a world target, the start is placed as far from the camera as the target is. When
        // both ends are UI, the default distance is used, the same one that the piece uses to
        // follow a UI target.
        point = ConvertUIToWorldPos(point, Distance(target->Position(), Camera::Main()->GetTransform().Position()));
    }
    Animate(point, target, overrideCount);
}

void CollectedMoney3DAnimator::Animate(const Vec3& start, const Ref<Transform>& target, int overrideCount) {
    if (overrideCount >= 0) count = overrideCount;
    for (int i = 0; i < count; ++i) {
        const Ref<EasingTransition3D> piece =
            template_ ? Instantiate(template_, {GetTransform(), start, Quat()}) : asset;
        if (!piece) throw ArgumentError("no transition found");
        // Copies just the Flight3D part, so it leaves the piece's own start, target and delay
        // alone; those are set next, before Launch reads them.
        static_cast<Flight3D&>(*piece) = *this;
        // Four pieces over 1 second get delays of 0, 0.25, 0.5 and 0.75, so the last one begins
        // before the full time is up. The float comes first, which keeps the division from being
        // an integer one.
        piece->delayToStart = totalDuration * i / count;
        piece->startingPos = start;
        piece->target = target;
        piece->targetIsInUI = static_cast<bool>(target.As<RectTransform>());
        if (i == 0) {
            // A pooled piece may have been called back before it arrived the last time.
            piece->easeCompletedEvent.RemoveListener({this, &CollectedMoney3DAnimator::OnFirstArrived});
            piece->easeCompletedEvent.AddListener({this, &CollectedMoney3DAnimator::OnFirstArrived});
        }
        piece->Launch();
    }
}

void CollectedMoney3DAnimator::OnFirstArrived(Ref<EasingTransition3D> piece) {
    // Unsubscribes before telling listeners, so a piece reused from the pool does not report this
    // burst again.
    piece->easeCompletedEvent.RemoveListener({this, &CollectedMoney3DAnimator::OnFirstArrived});
    animateCompletedEvent.Invoke();
}

}  // namespace gameplay
