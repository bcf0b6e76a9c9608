#pragma once

#include "gameplay/effects/easing_transition.h"

namespace gameplay {

/// Scatters icons from one place on the screen and flies them to another.
class CollectedMoneyAnimator : public Component, public Flight2D {
public:
    static void Describe(Type<CollectedMoneyAnimator>& type);

    /// Between screen positions. An `overrideCount` of 0 or more becomes the count from now on.
    void Animate(const Vec2& start, const Vec2& target, int overrideCount = -1);
    /// Each end is an object in the world or a UI element.
    void Animate(const Ref<Transform>& start, const Ref<Transform>& target, int overrideCount = -1);

protected:
    void OnActivated() override;

private:
    /// "template" in content.
    Ref<EasingTransition> template_;
    int count = 0;
    /// The icons start one after another over this time.
    float totalDuration = 0;
};

}  // namespace gameplay
