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

/// Spins a transform about its own axes until it is killed.
class ForeverRotatorTween : public ATween {
public:
    struct ForeverRotatorTweenParams : TweenParams {
        static void Describe(Type<ForeverRotatorTweenParams>& type) {
            type.Name("Utils.Tweener.ForeverRotatorTween+ForeverRotatorTweenParams")
                .Field("rotationSpeed", &ForeverRotatorTweenParams::rotationSpeed);
        }

        /// Degrees a second.
        Vec3 rotationSpeed;
    };

    ForeverRotatorTween(const ForeverRotatorTweenParams& params, const Ref<Transform>& toRotate,
                        Callback<> completed = {})
        : ATween(toRotate, std::move(completed)), _foreverRotatorTweenParams(params), _toRotate(toRotate) {}

    float Duration() const override { return -1; }

private:
    void DoUpdate(float deltaTime) override {
        const Quat turn = FromEuler(_foreverRotatorTweenParams.rotationSpeed * deltaTime);
        _toRotate->SetLocalRotation(_toRotate->LocalRotation() * turn);
    }

    ForeverRotatorTweenParams _foreverRotatorTweenParams;
    Ref<Transform> _toRotate;
};

}  // namespace gameplay
