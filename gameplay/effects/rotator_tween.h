#pragma once

#include "gameplay/effects/a_tween.h"

namespace gameplay {

/// Turns a transform towards some Euler angles in the world. It ends a frame short of them.
class RotatorTween : public ATween {
public:
    using RotatorTweenParams = TimedTweenParams;

    RotatorTween(const RotatorTweenParams& params, const Ref<Transform>& toRotate, const Vec3& targetAngles,
                 Callback<> completed = {})
        : ATween(toRotate, std::move(completed)),
          _rotatorTweenParams(params),
          _toRotate(toRotate),
          _startRotation(toRotate->Rotation()),
          _endRotation(FromEuler(targetAngles)) {}

    float Duration() const override { return _rotatorTweenParams.duration; }

private:
    void DoUpdate(float) override { _toRotate->SetRotation(Slerp(_startRotation, _endRotation, TimeCoef())); }

    RotatorTweenParams _rotatorTweenParams;
    Ref<Transform> _toRotate;
    Quat _startRotation;
    Quat _endRotation;
};

}  // namespace gameplay
