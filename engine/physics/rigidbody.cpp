/*
 * Keeps a body's settings, velocities and waiting pushes consistent. Changes of mass, kinematic
 * state or constraints end in OnFieldChanged, which bounds the mass, applies the constraints and
 * has the physics world refresh an active body. Velocities pass through setters that ignore
 * kinematic bodies and values that are not finite.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Bullet takes a mass of 0 to mean that a body cannot move.
constexpr float LEAST_MASS = 1e-4f;

}  // namespace

void ValueCodec<FrozenAxes>::Read(FrozenAxes& axes, const JsonValue& json, ValueReader&) {
    const std::string& text = json.AsText();
    // Order and repeats do not matter: "zx" and "xzz" both freeze x and z, and an empty text
    // freezes nothing.
    if (text.find_first_not_of("xyz") != std::string::npos)
        throw FormatError("expected some of the letters x, y and z");
    const auto has = [&](char axis) { return text.find(axis) != std::string::npos; };
    axes = {has('x'), has('y'), has('z')};
}

JsonValue ValueCodec<FrozenAxes>::Write(const FrozenAxes& axes) {
    return std::string(axes.x ? "x" : "") + (axes.y ? "y" : "") + (axes.z ? "z" : "");
}

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Name("Rigidbody")
        .Field("mass", &Rigidbody::mass, AtLeast{0, "a mass cannot be negative"})
        .Field("drag", &Rigidbody::drag, AtLeast{0, "a force cannot be negative"})
        .Field("angularDrag", &Rigidbody::angularDrag, AtLeast{0, "a force cannot be negative"})
        .Field("friction", &Rigidbody::friction, AtLeast{0, "a force cannot be negative"})
        .Field("bounciness", &Rigidbody::bounciness, AtLeast{0, "a force cannot be negative"})
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezePosition", &Rigidbody::freezePosition)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

void Rigidbody::SetMass(float value) {
    mass = value;
    OnFieldChanged();
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(isKinematic, value) != value) OnFieldChanged();
}

void Rigidbody::ClearConstraints() {
    freezePosition = {};
    freezeRotation = {};
    OnFieldChanged();
}

void Rigidbody::SetVelocity(const Vec3& value) {
    // The factor is 0 on a frozen axis: with z frozen, (1, 2, 3) is stored as (1, 2, 0).
    if (!isKinematic && IsFinite(value)) _velocity = value * freezePosition.Freedom();
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (!isKinematic && IsFinite(value)) _angularVelocity = value * freezeRotation.Freedom();
}

void Rigidbody::AddForce(const Vec3& force) {
    if (!isKinematic && IsActiveAndEnabled() && IsFinite(force)) _pushes.force += force;
}

void Rigidbody::AddImpulse(const Vec3& impulse) { SetVelocity(_velocity + impulse / mass); }

void Rigidbody::AddImpulseAt(const Vec3& impulse, const Vec3& point) {
    if (isKinematic || !IsFinite(impulse) || !IsFinite(point)) return;
    AddImpulse(impulse);
    _pushes.impulse += impulse;
    // Moments about the origin add up wherever the body is. With the summed impulse J, the moment
    // about a centre c is moment - Cross(c, J).
    _pushes.moment += Cross(point, impulse);
}

void Rigidbody::OnFieldChanged() {
    // The field's own check lets a mass of 0 through. Raising it also keeps the division in
    // AddImpulse finite.
    mass = std::max(LEAST_MASS, mass);
    if (isKinematic) Stop();
    // Masks the present velocity again, as an axis may have been frozen since it was set.
    SetVelocity(_velocity);
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Refresh(*this);
}

void Rigidbody::OnActivated() { OnFieldChanged(); }

void Rigidbody::OnDeactivated() {
    Stop();
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::Stop() {
    _velocity = _angularVelocity = Vec3(0);
    _pushes = {};
}

}  // namespace engine
