#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

Bounds BoundsOf(const ColliderShape::Box& box, const Quat& rotation) {
    return Bounds{{}, box.halfExtents * 2.0f}.Transformed(glm::mat4_cast(rotation));
}

Bounds BoundsOf(const ColliderShape::Capsule& capsule, const Quat& rotation) {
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
        const Ref<Rigidbody> body = at->GetComponent<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    const ColliderShape shape = Shape(transform.WorldScale());
    Bounds bounds = std::visit([&](const auto& form) { return BoundsOf(form, transform.Rotation()); }, shape.form);
    bounds.center += transform.Position() + transform.TransformDirection(shape.center);
    return bounds;
}

void Collider::OnFieldChanged() {
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnActivated() {
    ++_activations;
    PhysicsWorld::Get().Refresh(*this);
}

void Collider::OnDeactivated() { PhysicsWorld::Get().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Name("BoxCollider").Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetLocalBounds(const Bounds& box) {
    center = box.center;
    size = box.size;
    OnFieldChanged();
}

ColliderShape BoxCollider::Shape(const Vec3& scale) const {
    return {center * scale, ColliderShape::Box{glm::abs(size * scale) * 0.5f}};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Name("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    return {center * scale, ColliderShape::Capsule{radius * std::max({stretch.x, stretch.y, stretch.z})}};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Name("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::Shape(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    const float width = radius * std::max(stretch.x, stretch.z);
    return {center * scale, ColliderShape::Capsule{width, std::max(height * stretch.y * 0.5f - width, 0.0f)}};
}

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Name("ConvexCollider").Base<Collider>().Field("points", &ConvexCollider::points);
}

void ConvexCollider::SetPoints(std::span<const Vec3> value) {
    points.assign(value.begin(), value.end());
    std::ranges::sort(points, {}, [](const Vec3& point) { return std::tuple(point.x, point.y, point.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    OnFieldChanged();
}

ColliderShape ConvexCollider::Shape(const Vec3& scale) const {
    // This becomes the centre of mass. Unlike the middle of the bounds, the mean always lies inside the hull.
    Vec3 middle;
    for (const Vec3& point : points) middle += point / static_cast<float>(points.size());
    ColliderShape::Hull hull{points};
    for (Vec3& point : hull.points) point = (point - middle) * scale;
    return {middle * scale, std::move(hull)};
}

}  // namespace engine
