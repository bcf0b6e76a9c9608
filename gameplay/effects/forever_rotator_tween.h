/*
 * Adds a small turn to a transform on each tween update, scaled by the elapsed time, so the speed
 * does not depend on the frame rate. The parameters are copied at construction, so later changes
 * to the caller's copy have no effect on a running spin.
 */
#pragma once

#include "gameplay/effects/a_tween.h"

namespace gameplay {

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

    // A spin has no end of its own, so it returns -1 instead of a length.
    float Duration() const override { return -1; }

private:
    void DoUpdate(float deltaTime) override {
        // At 180 degrees a second, an update of 0.05 seconds turns it by 9 degrees.
        const Quat turn = FromEuler(_foreverRotatorTweenParams.rotationSpeed * deltaTime);
        _toRotate->SetLocalRotation(_toRotate->LocalRotation() * turn);
    }

    ForeverRotatorTweenParams _foreverRotatorTweenParams;
    Ref<Transform> _toRotate;
};

}  // namespace gameplay
