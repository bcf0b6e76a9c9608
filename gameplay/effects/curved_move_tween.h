#pragma once

#include "gameplay/effects/a_tween.h"

namespace gameplay {

/// Flies a transform along an arc to a point, or to another transform wherever that goes.
class CurvedMoveTween : public ATween {
public:
    struct CurvedMoveData : TimedTweenParams {
        static void Describe(Type<CurvedMoveData>& type);

        /// How far off the straight line it is, in units of `heightDiretion`, over the share of the time.
        Curve heightCurve;
        Vec3 heightDiretion;
        /// The share of the way over the share of the time.
        Curve timeCurve;
    };

    CurvedMoveTween(CurvedMoveData data, const Ref<Transform>& toMove, const Vec3& target, Callback<> completed = {});
    /// A target that is destroyed leaves the point where it last was.
    CurvedMoveTween(CurvedMoveData data, const Ref<Transform>& toMove, const Ref<Transform>& target,
                    Callback<> completed = {});

    float Duration() const override { return _curvedMoveData.duration; }

private:
    void DoUpdate(float deltaTime) override;
    void DoComplete() override;
    const Vec3& Target();

    CurvedMoveData _curvedMoveData;
    Ref<Transform> _toMove;
    Vec3 _startPos;
    Vec3 _target;
    Ref<Transform> _targetTr;
};

}  // namespace gameplay
