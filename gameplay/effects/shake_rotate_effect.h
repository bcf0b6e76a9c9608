#pragma once

#include "engine/tween/tween.h"
#include "gameplay/effects/effect.h"

namespace gameplay {

/// Rocks to and fro at random. The swings are about no rotation at all, whatever the rotation of rest.
class ShakeRotateEffect : public Effect {
public:
    static void Describe(Type<ShakeRotateEffect>& type);

protected:
    void OnCreated() override;
    void DoTrigger() override;

private:
    /// Unset: its own.
    Ref<Transform> _toRotate;
    /// In degrees.
    float _rotationAmplitude = 15;
    /// Of half a swing.
    float _rotationTime = 0.1f;
    int _repeatCount = 3;

    Vec3 _initialRotation;
    Tween _sequence;
};

}  // namespace gameplay
