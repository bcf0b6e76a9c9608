#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

class PriorityLocker;

/// One of a hero's actions, which gives way to more urgent ones.
class IPriorityController {
public:
    virtual ~IPriorityController() = default;
    virtual const PriorityLocker& GetPriorityLocker() const = 0;
};

/// An action's claim on the hero. Taking it never takes another action's away.
class PriorityLocker {
public:
    explicit PriorityLocker(int priority) : _priority(priority) {}

    /// Gets to know the other actions on `container`'s scene object.
    void Init(const IPriorityController& owner, const Component& container);
    /// Refused while an action of higher priority holds its lock.
    bool RequestLock();
    void ReleaseLock() { _hasLock = false; }
    bool HasLock() const { return _hasLock; }
    bool HasPriority(const PriorityLocker& other) const { return _priority >= other._priority; }

private:
    int _priority;
    bool _hasLock = false;
    std::vector<Ref<IPriorityController>> _others;
};

}  // namespace game
