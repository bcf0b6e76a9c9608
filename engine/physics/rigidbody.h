#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The world axes along and around which a body may not move. Freezing position z and rotations x and y gives a 2D
/// body. In content, each is a text of axes, such as "xz".
struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;

    /// 1 for each free axis, 0 for each frozen one.
    Vec3 Freedom() const { return {x ? 0 : 1, y ? 0 : 1, z ? 0 : 1}; }
};

template <>
struct ValueCodec<FrozenAxes> {
    static std::string Name() { return "FrozenAxes"; }
    static void Read(FrozenAxes& axes, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const FrozenAxes& axes);
};

/// Lets gravity, forces and contacts move a scene object, with the colliders on and below it as its form. Moving the
/// transform moves the body. Inside a fixed step the transform has the body's true pose; for the rest of the frame it
/// lies between the last two steps.
///
/// A kinematic body is moved by its transform alone, and ignores forces and velocities.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    void SetMass(float value);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    /// Frees every axis.
    void ClearConstraints();

    /// Both are lost when the body is deactivated or made kinematic.
    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& value);
    /// In radians per second.
    const Vec3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vec3& value);

    /// Pushes during the next fixed step. Like gravity, the same push in every step lets a resting body fall asleep.
    void AddForce(const Vec3& force);
    /// Changes the velocity at once.
    void AddImpulse(const Vec3& impulse);
    /// The same at a point in the world, which also sets the body spinning from the next step on.
    void AddImpulseAt(const Vec3& impulse, const Vec3& point);

    void OnFieldChanged() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class DynamicBody;

    /// What waits for the next step.
    struct Pushes {
        Vec3 force;
        /// The impulses at points, and their moment about the world's origin.
        Vec3 impulse;
        Vec3 moment;
    };

    void Stop();

    float mass = 1;
    /// The rates, per second, at which speed and spin die away.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Against what stands still. Between two bodies, their values are multiplied.
    float friction = 0.6f;
    float bounciness = 0;
    bool useGravity = true;
    bool isKinematic = false;
    FrozenAxes freezePosition;
    FrozenAxes freezeRotation;

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Pushes _pushes;
};

}  // namespace engine
