/*
 * Moves a transform along a straight line and adds an offset to bend it into an arc. The start is
 * fixed at construction, but the end is looked up on each update, so a moving target bends the
 * path as it goes. Completion puts the transform on the target itself.
 */
#include "gameplay/effects/curved_move_tween.h"

namespace gameplay {

void CurvedMoveTween::CurvedMoveData::Describe(Type<CurvedMoveData>& type) {
    type.Name("Utils.Tweener.CurvedMoveTween+CurvedMoveData")
        .Base<TimedTweenParams>()
        .Field("heightCurve", &CurvedMoveData::heightCurve)
        .Field("heightDiretion", &CurvedMoveData::heightDiretion)
        .Field("timeCurve", &CurvedMoveData::timeCurve);
}

CurvedMoveTween::CurvedMoveTween(CurvedMoveData data, const Ref<Transform>& toMove, const Vec3& target,
                                 Callback<> completed)
    : ATween(toMove, std::move(completed)),
      _curvedMoveData(std::move(data)),
      _toMove(toMove),
      _startPos(toMove->Position()),
      _target(target) {}

CurvedMoveTween::CurvedMoveTween(CurvedMoveData data, const Ref<Transform>& toMove, const Ref<Transform>& target,
                                 Callback<> completed)
    : CurvedMoveTween(std::move(data), toMove, target->Position(), std::move(completed)) {
    // The delegated constructor has already stored the target's position, which serves as the end
    // point if the transform is gone by the first update.
    _targetTr = target;
}

const Vec3& CurvedMoveTween::Target() {
    // Refreshes the stored point while the target exists; afterwards the last value stands.
    if (_targetTr) _target = _targetTr->Position();
    return _target;
}

void CurvedMoveTween::DoUpdate(float) {
    const float time = TimeCoef();
    const Vec3 onLine = Lerp(_startPos, Target(), _curvedMoveData.timeCurve.Evaluate(time));
    // Halfway from (0, 0, 0) to (10, 0, 0), with a height of 2 along (0, 1, 0), this gives (5, 2,
    // 0).
    _toMove->SetPosition(onLine + _curvedMoveData.heightDiretion * _curvedMoveData.heightCurve.Evaluate(time));
}

// Lands exactly, even if the curves do not end at 1 and 0.
void CurvedMoveTween::DoComplete() { _toMove->SetPosition(Target()); }

}  // namespace gameplay
