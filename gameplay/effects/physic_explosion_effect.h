#pragma once

#include "gameplay/effects/effect.h"

namespace gameplay {

/// Throws the pieces of a model apart. If none has a body yet, each mesh gets one.
class PhysicExplosionEffect : public Effect {
public:
    static void Describe(Type<PhysicExplosionEffect>& type);

protected:
    void DoTrigger() override;

private:
    /// The largest impulse.
    float _explosionForce = 2;
    Ref<Transform> _parent;
};

}  // namespace gameplay
