#pragma once

#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

struct EntityRuntimeData;

struct PushbackerData {
    static void Describe(Type<PushbackerData>& type);

    /// Units a second, before the curve and the strength.
    float pushbackSpeed = 10;
    /// Seconds, at strength 1.
    float pushbackTime = 1;
    /// The height and the share of the speed, over the share of the time.
    Curve pushbackYCurve;
    Curve pushbackSpeedCurve;
    /// The greatest strength.
    float maxHitCoef = 1;
};

/// Throws a soldier's record or a hero's transform back from a blow.
class Pushbacker {
public:
    Pushbacker(PushbackerData data, const Ref<EntityRuntimeData>& record)
        : _pushbackerData(std::move(data)), _entityRuntimeData(record) {}
    Pushbacker(PushbackerData data, const Ref<Transform>& transform)
        : _pushbackerData(std::move(data)), _transform(transform) {}

    /// Starts now. The strength `coef` scales its speed, height and duration alike.
    void Pushback(float coef, const Vec3& direction);
    void Update(float deltaTime);
    bool IsPushbacking() const { return _isPushbacking; }

    Vec3 CurrentPos() const;
    void SetCurrentPos(const Vec3& position);

private:
    PushbackerData _pushbackerData;
    Ref<EntityRuntimeData> _entityRuntimeData;
    Ref<Transform> _transform;

    float _coef = 0;
    double _startTime = 0;
    Vec3 _pushDirection;
    bool _isPushbacking = false;
};

}  // namespace game
