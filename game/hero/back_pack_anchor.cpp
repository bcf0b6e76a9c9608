#include "game/hero/back_pack_anchor.h"

#include "engine/system/time.h"

namespace game {

void BackPackAnchor::Describe(Type<BackPackAnchor>& type) {
    type.Name("Hero.Behaviour.BackPackAnchor")
        .ExecutionOrder(10)  // after the hero has moved
        .Field("_inflateAxis", &BackPackAnchor::_inflateAxis)
        .Field("_spring", &BackPackAnchor::_spring)
        .Field("_damper", &BackPackAnchor::_damper)
        .Field("_useLatency", &BackPackAnchor::_useLatency);
}

void BackPackAnchor::Init(const Ref<Transform>& toFollow, float spring, float damper) {
    _toFollow = toFollow;
    _spring = spring;
    _damper = damper;
    _toFollowInitialPos = toFollow->LocalPosition();
}

void BackPackAnchor::Inflate(float coef, float damper) {
    _damper = damper;
    _toFollow->SetLocalPosition(_toFollowInitialPos + GetTransform().LocalRotation() * _inflateAxis * coef);
}

void BackPackAnchor::FixedUpdate() {
    if (!_toFollow) return;
    if (_useLatency) {
        _lag.Step(_toFollow->Position() - _lag._currentPos, _spring, _damper, Time::Delta());
    } else {
        // Keeps the lag's position current, so that turning latency on later starts from here
        // without a jump.
        _lag._currentPos = _toFollow->Position();
    }
    GetTransform().SetPosition(_lag._currentPos);
}

}  // namespace game
