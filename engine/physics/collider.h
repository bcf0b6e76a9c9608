#pragma once

#include <variant>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

/// A collider's form in world units, along the axes of its transform.
struct ColliderShape {
    struct Box {
        Vec3 halfExtents;
    };
    /// A sphere when `halfSpine` is 0.
    struct Capsule {
        float radius = 0;
        float halfSpine = 0;
    };
    struct Hull {
        std::vector<Vec3> points;
    };

    /// From the transform's origin. The form lies around this.
    Vec3 center;
    std::variant<Box, Capsule, Hull> form;
};

/// Gives a scene object a solid form, or a volume that reports what enters it. It belongs to the nearest `Rigidbody` on
/// or above its object; without one it stands still, though its transform may be moved.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    int Layer() const { return GetSceneObject().Layer(); }
    Ref<Rigidbody> AttachedBody() const;

    /// From the transform as it is now, whether or not the collider is active.
    Bounds WorldBounds() const;
    /// Its form under that world scale.
    virtual ColliderShape Shape(const Vec3& scale) const = 0;

    /// How often it has been activated, which tells one life of a pooled object from the next.
    int Activations() const { return _activations; }

    void OnFieldChanged() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool isTrigger = false;

    int _activations = 0;
};

}  // namespace engine
