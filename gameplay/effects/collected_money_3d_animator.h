#pragma once

#include "gameplay/effects/easing_transition_3d.h"

namespace gameplay {

/// Bursts pieces out of a point and flies them into a target. Either end may be a UI element of a screen canvas.
class CollectedMoney3DAnimator : public Component, public Flight3D {
public:
    static void Describe(Type<CollectedMoney3DAnimator>& type);

    /// An `overrideCount` of 0 or more becomes the count from now on.
    void Animate(const Vec3& start, const Ref<Transform>& target, int overrideCount = -1);
    void Animate(const Ref<Transform>& start, const Ref<Transform>& target, int overrideCount = -1);

    /// A piece that is already in the scene, used when there is no template.
    Ref<EasingTransition3D> asset;
    /// The first piece has arrived.
    Event<> animateCompletedEvent;

protected:
    void OnActivated() override;

private:
    void OnFirstArrived(Ref<EasingTransition3D> piece);

    /// "template" in content.
    Ref<EasingTransition3D> template_;
    int count = 0;
    /// The pieces start to home in one after another over this time.
    float totalDuration = 0;
};

}  // namespace gameplay
