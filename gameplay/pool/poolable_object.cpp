/*
 * Runs a copy through its states. With autoRespawn, deactivating one in use leads from
 * OnDeactivated to CAN_RESPAWN and on through ObjectsPool::Recycle to AVAILABLE; a deactivation in
 * that last state is ignored, which ends the chain.
 */
#include "gameplay/pool/poolable_object.h"

#include "engine/system/log.h"
#include "gameplay/pool/objects_pool.h"

namespace gameplay {

void PoolableObject::Describe(Type<PoolableObject>& type) {
    type.Name("Pool.PoolableObject").Field("autoRespawn", &PoolableObject::autoRespawn);
}

void PoolableObject::SetState(PoolObjectState value) {
    if (std::exchange(state, value) == value) return;
    // Listeners run before the switch below, so they see the new state but the old activity.
    stateChangedEvent.Invoke(this);
    switch (state) {
        case PoolObjectState::AVAILABLE: SetActive(false); break;
        case PoolObjectState::IN_USE:
            ++_uses;
            if (GetSceneObject().IsDoomed()) Log::Warning("object destroyed");
            SetActive(true);
            break;
        case PoolObjectState::CAN_RESPAWN:
            if (const Ref<ObjectsPool> pool = ObjectsPool::Existing()) pool->Recycle(this);
            break;
    }
}

void PoolableObject::OnDeactivated() {
    if (autoRespawn && state == PoolObjectState::IN_USE) SetState(PoolObjectState::CAN_RESPAWN);
}

}  // namespace gameplay
