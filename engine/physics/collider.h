#pragma once

#include <span>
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

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// In the transform's space.
    Bounds LocalBounds() const { return {center, size}; }
    void SetLocalBounds(const Bounds& box);
    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    Vec3 size{1};
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    float radius = 0.5f;
};

/// Upright, along the transform's y.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    ColliderShape Shape(const Vec3& scale) const override;

private:
    Vec3 center;
    float radius = 0.5f;
    /// With both caps.
    float height = 2;
};

/// The convex hull of some points, such as the vertices of a mesh.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

    /// In the transform's space. Repeated points are dropped.
    void SetPoints(std::span<const Vec3> value);
    ColliderShape Shape(const Vec3& scale) const override;

private:
    std::vector<Vec3> points;
};

}  // namespace engine
