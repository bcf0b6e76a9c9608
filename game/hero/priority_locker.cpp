/*
 * Grants an action its lock unless a more urgent action on the same scene object holds one; Init
 * has to list those others first.
 */
#include "game/hero/priority_locker.h"

namespace game {

void PriorityLocker::Init(const IPriorityController& owner, const Component& container) {
    _others = container.GetSceneObject().GetComponents<IPriorityController>();
    std::erase_if(_others, [&](const Ref<IPriorityController>& other) { return other.Get() == &owner; });
}

bool PriorityLocker::RequestLock() {
    for (const Ref<IPriorityController>& other : _others) {
        // Equal priorities do not block each other, so both may hold a lock at once; 2 is refused
        // while 3 holds.
        if (other && other->GetPriorityLocker().HasLock() && !HasPriority(other->GetPriorityLocker())) return false;
    }
    return _hasLock = true;
}

}  // namespace game
