#pragma once

#include "engine/tween/tween.h"
#include "gameplay/effects/effect.h"

namespace gameplay {

/// Bobs from a trigger until it is stopped, and then stays where it is.
class ForeverStance : public Effect {
public:
    static void Describe(Type<ForeverStance>& type);

    void Stop() override { _sequence.Kill(); }

protected:
    void OnCreated() override;
    void DoTrigger() override;

private:
    /// Unset: its own.
    Ref<Transform> _toStance;
    Vec3 _direction = UP;
    /// There and back.
    float _stanceTime = 0.5f;

    Vec3 _initialPos;
    Tween _sequence;
};

}  // namespace gameplay
