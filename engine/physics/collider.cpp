/*
 * Tells the physics world when a collider appears, changes or goes, and works out its bounds and
 * the body it belongs to. Changes reach the world only while the collider is active, as activation
 * refreshes it anyway. Bounds come straight from the transform and the shape, without asking the
 * world.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

Bounds BoundsOf(const ColliderShape::Box& box, const Quat& rotation) {
    return Bounds{{}, box.halfExtents * 2.0f}.Transformed(glm::mat4_cast(rotation));
}

Bounds BoundsOf(const ColliderShape::Capsule& capsule, const Quat& rotation) {
    // Upright with radius 0.5 and half spine 0.5, the size is (1, 2, 1).
    return {{}, (glm::abs(rotation * UP) * capsule.halfSpine + capsule.radius) * 2.0f};
}

Bounds BoundsOf(const ColliderShape::Hull& hull, const Quat& rotation) {
    Bounds bounds;
    for (const Vec3& point : hull.points) bounds.Encapsulate(rotation * point);
    return bounds;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) { type.Name("Collider").Field("isTrigger", &Collider::isTrigger); }

void Collider::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) OnFieldChanged();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        // A disabled body is passed over, so an enabled one further up can take the collider.
        const Ref<Rigidbody> body = at->GetComponent<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const ColliderShape shape = Shape(transform.WorldScale());
    Bounds bounds = std::visit([&](const auto& form) { return BoundsOf(form, transform.Rotation()); }, shape.form);
    // The shape's centre is already scaled, so it is only rotated here.
    bounds.center += transform.Position() + transform.TransformDirection(shape.center);
    return bounds;
}

void Collider::OnFieldChanged() {
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnActivated() {
    // Contact keys hold this count, so a collider switched off and on between two reports ends its
    // old contact and begins a new one.
    ++_activations;
    PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnDeactivated() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
