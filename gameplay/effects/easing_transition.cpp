/*
 * Flies one UI icon through two eased legs, out to a random point around the start and then on to
 * the target. OnStarted runs Fly, which awaits Move for each leg and destroys the object at the
 * end. The owner has to set the positions, delay and Flight2D settings before that.
 */
#include "gameplay/effects/easing_transition.h"

#include "core/toolkit/value_extension.h"
#include "engine/math/random.h"

namespace gameplay {

void Flight2D::Describe(Type<Flight2D>& type) {
    type.Name("Flight2D")
        .Field("easingRadius", &Flight2D::easingRadius)
        .Field("minRadius", &Flight2D::minRadius)
        .Field("maxRadius", &Flight2D::maxRadius)
        .Field("radiusDuration", &Flight2D::radiusDuration)
        .Field("easingMove", &Flight2D::easingMove)
        .Field("moveDuration", &Flight2D::moveDuration);
}

void EasingTransition::Describe(Type<EasingTransition>& type) { type.Name("EasingTransition").Base<Flight2D>(); }

void EasingTransition::OnCreated() {
    img = GetComponent<Image>();
    Require(img, "img");
    // Hidden until the delay in Fly is over, so waiting icons do not pile up visibly at the start.
    img->SetEnabled(false);
}

Routine EasingTransition::Fly() {
    GetTransform().SetPosition(startingPos);
    const Vec3 direction{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), 0};
    // Normalizing leaves the distance to the radius range alone: a direction of (0.3, 0.4) becomes
    // (0.6, 0.8), and a radius of 50 puts the point 30 and 40 pixels away.
    const Vec3 radiusPos = startingPos + Normalized(direction) * Random().Range(minRadius, maxRadius);
    if (delayToStart > 0) co_await WaitForSeconds(delayToStart);
    img->SetEnabled(true);
    co_await Move(startingPos, radiusPos, radiusDuration, easingRadius);
    co_await Move(radiusPos, targetPos, moveDuration, easingMove);
    Destroy(GetSceneObject());
}

Routine EasingTransition::Move(Vec3 from, Vec3 to, float seconds, Easings::EasingFunctions easing) {
    // Both ends are captured by value because the step is still called after Move has returned.
    // The unclamped lerp lets an easing overshoot its end.
    const auto step = [from, to](Transform& transform, float share) {
        transform.SetPosition(LerpUnclamped(from, to, share));
    };
    return ValueExtension::FloatSubCountTo(0, 1, seconds, {&GetTransform(), step}, {}, easing);
}

}  // namespace gameplay
