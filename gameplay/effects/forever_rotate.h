#pragma once

#include "gameplay/effects/effect.h"

namespace gameplay {

/// Spins from a trigger until it is stopped.
class ForeverRotate : public Effect {
public:
    static void Describe(Type<ForeverRotate>& type);

    void Stop() override { _launched = false; }

protected:
    void DoTrigger() override { _launched = true; }

private:
    void Update() override;

    /// Unset: its own.
    Ref<Transform> _toRotate;
    /// Degrees a second about its own axes.
    Vec3 _speed;
    bool _launched = false;
};

}  // namespace gameplay
