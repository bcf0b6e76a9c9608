#pragma once

#include <array>
#include <span>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;

struct ContactPoint {
    /// In the world.
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
};

/// Two solid colliders that touch, as one of them sees it. The records of one contact are equal from begin to end.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Ref<Collider> ownCollider;
    std::array<ContactPoint, 4> points;
    int pointCount = 0;

    /// The deepest first. There is at least one; when the contact ends, they are the last that it had.
    std::span<const ContactPoint> Points() const { return {points.data(), static_cast<std::size_t>(pointCount)}; }

    bool operator==(const Collision& other) const {
        return collider == other.collider && ownCollider == other.ownCollider;
    }
};

/// Implement this in a component beside a collider, or beside its body, to hear of its solid contacts after each fixed
/// step. One of the two colliders must belong to a body that is not kinematic.
///
/// A contact also ends when a collider is switched off, destroyed or becomes a trigger. The end of one with a destroyed
/// collider reaches the other side only, and its `Collision::collider` then leads nowhere, though it still equals the
/// one that began the contact.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;

    virtual void OnContactBegin(const Collision& /*collision*/) {}
    /// In every later step, except while the bodies have come to rest and sleep.
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactEnd(const Collision& /*collision*/) {}
};

/// The same for overlaps with a trigger, which both sides hear of. One of them must belong to a body of either kind.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
};

}  // namespace engine
