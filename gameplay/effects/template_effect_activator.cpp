/*
 * Shows a pooled copy of a template at this object's place for a set time. A trigger takes a copy,
 * schedules its return and then places it. The two setters act on that same copy until a later
 * trigger replaces it, and do nothing while there is none.
 */
#include "gameplay/effects/template_effect_activator.h"

#include "core/toolkit/sequence.h"
#include "engine/system/log.h"
#include "gameplay/pool/objects_pool.h"

namespace gameplay {

void TemplateEffectActivator::Describe(Type<TemplateEffectActivator>& type) {
    type.Name("Effects.TemplateEffectActivator")
        .Base<Effect>()
        .Field("templateToTrigger", &TemplateEffectActivator::templateToTrigger)
        .Field("duration", &TemplateEffectActivator::duration, AtLeast{0, "a time cannot be negative"})
        .Field("attachToTransform", &TemplateEffectActivator::attachToTransform);
}

void TemplateEffectActivator::DoTrigger() {
    if (!templateToTrigger) return Log::Warning("Missing templateToTrigger on " + Path());
    const Ref<ObjectsPool> pool = ObjectsPool::Instance();
    _pooled = pool ? pool->GetAvailable(templateToTrigger) : nullptr;
    if (!_pooled) return;

    // Remembers which use of the copy this is. If the copy has been returned and lent out again
    // before the delay ends, the count no longer matches, and the new borrower keeps it.
    const auto giveBack = [use = _pooled->Uses()](PoolableObject& copy) {
        if (copy.Uses() == use) copy.SetState(PoolObjectState::CAN_RESPAWN);
    };
    Sequence::Create().AddDelay(duration).AddAction({_pooled, giveBack}).Run();
    // Keeping the local pose moves the copy in the world along with its new parent, so the world
    // position and rotation are set afterwards.
    if (attachToTransform) _pooled->GetTransform().SetParent(GetTransform(), Keep::LOCAL_POSE);
    SetPosition(GetTransform().Position());
    SetRotation(GetTransform().Rotation());
}

void TemplateEffectActivator::SetPosition(const Vec3& position) {
    if (_pooled) _pooled->GetTransform().SetPosition(position);
}

void TemplateEffectActivator::SetRotation(const Quat& rotation) {
    if (_pooled) _pooled->GetTransform().SetRotation(rotation);
}

}  // namespace gameplay
