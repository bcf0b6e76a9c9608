#pragma once

#include "engine/scene/transform.h"
#include "game/hero/lagging_point.h"

namespace game {

/// One bone of a soft bag. It trails behind a stand-in that moves rigidly with the hero.
class BackPackAnchor : public Component {
public:
    static void Describe(Type<BackPackAnchor>& type);

    void Init(const Ref<Transform>& toFollow, float spring, float damper);
    /// Moves the stand-in that far out along the inflate axis.
    void Inflate(float coef, float damper);

protected:
    void OnStarted() override { _lag._currentPos = GetTransform().Position(); }

private:
    void FixedUpdate() override;

    /// In the bone's frame.
    Vec3 _inflateAxis;
    float _spring = 10;
    float _damper = 2;
    bool _useLatency = true;

    Ref<Transform> _toFollow;
    Vec3 _toFollowInitialPos;
    LaggingPoint _lag;
};

}  // namespace game
