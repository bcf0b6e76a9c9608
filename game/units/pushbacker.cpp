/*
 * Moves a body back from a blow along two curves over time. Pushback stores the strength, start
 * time and direction. Update then works out the share of the time gone and moves the record or the
 * transform, whichever the constructor was given, until the time is up and IsPushbacking turns
 * false.
 */
#include "game/units/pushbacker.h"

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/hero/entity_runtime_data.h"

namespace game {

void PushbackerData::Describe(Type<PushbackerData>& type) {
    type.Name("Unit.Behaviour.PushbackerData")
        .Field("pushbackSpeed", &PushbackerData::pushbackSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("pushbackTime", &PushbackerData::pushbackTime, AtLeast{0, "a time cannot be negative"})
        .Field("pushbackYCurve", &PushbackerData::pushbackYCurve)
        .Field("pushbackSpeedCurve", &PushbackerData::pushbackSpeedCurve)
        .Field("maxHitCoef", &PushbackerData::maxHitCoef, AtLeast{0, "a share cannot be negative"});
}

void Pushbacker::Pushback(float coef, const Vec3& direction) {
    // Strength scales both speed and time, so half the strength carries the body a quarter as far.
    _coef = std::min(coef, _pushbackerData.maxHitCoef);
    _startTime = Time::Now();
    _pushDirection = direction;
    _isPushbacking = true;
}

void Pushbacker::Update(float deltaTime) {
    if (!_entityRuntimeData && !_transform) return Log::Error("nothing to apply pusback on");
    // A fixed step's time lies before that of the frame in which the blow fell.
    const float elapsed = std::max(static_cast<float>(Time::Now() - _startTime), 0.0f);
    const float duration = _pushbackerData.pushbackTime * _coef;
    // A strength or time of 0 ends here too, before the division by duration.
    if (elapsed >= duration) {
        _isPushbacking = false;
        return;
    }
    const float progress = elapsed / duration;
    const float speed = _pushbackerData.pushbackSpeedCurve.Evaluate(progress) * _pushbackerData.pushbackSpeed * _coef;
    const float height = _pushbackerData.pushbackYCurve.Evaluate(progress) * _coef;
    // The curve sets the height outright instead of adding to the old one, so the y of the push
    // direction drops out.
    SetCurrentPos(Flat(CurrentPos() + _pushDirection * (speed * deltaTime)) + UP * height);
}

Vec3 Pushbacker::CurrentPos() const {
    if (_transform) return _transform->Position();
    return _entityRuntimeData ? _entityRuntimeData->position : Vec3();
}

void Pushbacker::SetCurrentPos(const Vec3& position) {
    if (_transform) _transform->SetPosition(position);
    if (_entityRuntimeData) _entityRuntimeData->position = position;
}

}  // namespace game
