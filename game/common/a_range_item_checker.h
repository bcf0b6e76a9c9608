#pragma once

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

/// Something that a hero can use from within a range that the thing itself decides.
class IRangeItem {
public:
    virtual ~IRangeItem() = default;
    virtual float BuildSqrRange() const = 0;
    virtual Transform& ToCheckTransform() const = 0;
};

/// Looks for the closest item of a set whose own range covers this object. `T` is an `IRangeItem`.
/// A subclass describes itself with `Base<EntityBehavior>()`.
template <class T>
class ARangeItemChecker : public EntityBehavior {
public:
    /// The boundary is inside. A negative `sqrDistance` has it measured.
    bool IsInRange(const T& toCheck, float sqrDistance = -1) const {
        return (sqrDistance < 0 ? SqrDistanceTo(toCheck) : sqrDistance) <= toCheck.BuildSqrRange();
    }

    /// Of equals, the first in the set.
    Ref<T> FindClosest() const {
        Ref<T> closest;
        float least = INFINITE;
        for (const Ref<T>& item : Set().List()) {
            if (!item) continue;
            const float sqrDistance = SqrDistanceTo(*item);
            if (sqrDistance < least && IsInRange(*item, sqrDistance)) {
                closest = item;
                least = sqrDistance;
            }
        }
        return closest;
    }

protected:
    virtual const GenericRuntimeSet<Ref<T>>& Set() const = 0;

private:
    float SqrDistanceTo(const T& item) const {
        return SqrLength(item.ToCheckTransform().Position() - GetTransform().Position());
    }
};

}  // namespace game
