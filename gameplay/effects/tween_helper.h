#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "gameplay/layer.h"

namespace gameplay {

/// The standard bump of a widget: up in 0.03 s and back in 0.07 s. A bump that is running is not stopped.
struct TweenHelper {
    static Tween BumpTween(Transform& transform, float bumpScale) {
        return BumpTween(transform, transform.LocalScale(), bumpScale, 0);
    }
    static Tween BumpTween(Transform& transform, float initialScale, float bumpScale) {
        return BumpTween(transform, Vec3(initialScale), bumpScale, 0);
    }
    static Tween BumpTween(Transform& transform, const Vec3& initialScale, float bumpScale, float delay,
                           int loops = 1) {
        return Tween::On(transform)
            .Scale(initialScale * bumpScale, 0.03f)
            .Scale(initialScale, 0.07f)
            .Delay(delay)
            .Loops(loops);
    }
};

/// The same bump, under the name that the health widgets know it by.
using TweenExtensions = TweenHelper;

/// Fades a canvas group or a graphic, in place of any fade that it was in.
template <class Fadable>
TweenOf<Fadable> FadeTo(Fadable& target, float alpha, float seconds) {
    Tween::KillAll(target);
    return Tween::On(target).Fade(alpha, seconds);
}

}  // namespace gameplay
