#pragma once

#include "gameplay/effects/effect.h"
#include "gameplay/pool/poolable_object.h"

namespace gameplay {

/// Borrows a copy of a template from the pool for a while, such as a puff of particles.
class TemplateEffectActivator : public Effect {
public:
    static void Describe(Type<TemplateEffectActivator>& type);

    void SetAttachToTransform(bool attach) { attachToTransform = attach; }
    /// These move the copy that was taken last.
    void SetPosition(const Vec3& position) override;
    void SetRotation(const Quat& rotation) override;

protected:
    void DoTrigger() override;

private:
    Ref<PoolableObject> templateToTrigger;
    float duration = 1;
    /// The copy hangs from this object, instead of only starting where it is.
    bool attachToTransform = true;

    Ref<PoolableObject> _pooled;
};

}  // namespace gameplay
