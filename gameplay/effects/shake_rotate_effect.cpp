/*
 * Shakes a transform with a tween sequence that is built anew at each trigger: a snap to the rest
 * rotation, the random swings, then a snap back. The rest rotation is read once, at creation, so a
 * shake that is cut short does not shift it.
 */
#include "gameplay/effects/shake_rotate_effect.h"

#include "engine/math/random.h"

namespace gameplay {

void ShakeRotateEffect::Describe(Type<ShakeRotateEffect>& type) {
    type.Name("Effects.ShakeRotateEffect")
        .Base<Effect>()
        .Field("_toRotate", &ShakeRotateEffect::_toRotate)
        .Field("_rotationAmplitude", &ShakeRotateEffect::_rotationAmplitude)
        .Field("_rotationTime", &ShakeRotateEffect::_rotationTime, AtLeast{0, "a time cannot be negative"})
        .Field("_repeatCount", &ShakeRotateEffect::_repeatCount, AtLeast{0, "a count cannot be negative"});
}

void ShakeRotateEffect::OnCreated() {
    if (!_toRotate) _toRotate = GetTransform();
    _initialRotation = GetTransform().LocalEulerAngles();
}

void ShakeRotateEffect::DoTrigger() {
    if (!_toRotate) return;
    // Two sequences running at once would fight over the same rotation.
    _sequence.Kill();
    const auto shake = Tween::On(_toRotate).LocalRotate(_initialRotation, 0);
    for (int i = 0; i < _repeatCount; ++i) {
        // Each swing is followed by its opposite: (3, -9, 6) and then (-3, 9, -6). With 3 repeats
        // of 0.1 s each way, the shake lasts 0.6 s.
        const Vec3 swing = Random().InsideUnitSphere() * _rotationAmplitude;
        shake.LocalRotate(swing, _rotationTime).LocalRotate(-swing, _rotationTime);
    }
    _sequence = shake.LocalRotate(_initialRotation, 0);
}

}  // namespace gameplay
