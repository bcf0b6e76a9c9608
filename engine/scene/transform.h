#pragma once

#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays the same when an object changes its parent.
enum class Keep { WORLD_POSE, LOCAL_POSE };

/// A scene object's position, rotation and scale, and its place in the tree. A value that is not finite is ignored.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    const Vec3& LocalPosition() const { return position; }
    const Quat& LocalRotation() const { return rotation; }
    const Vec3& LocalScale() const { return scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(const Vec3& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const {
        Refresh();
        return _worldRotation;
    }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root: exact unless a rotated object hangs under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// Facing along zero changes nothing.
    void SetForward(const Vec3& direction, const Vec3& up = UP);

    const Mat4& LocalToWorld() const {
        Refresh();
        return _localToWorld;
    }
    /// All zero while a scale is zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return WorldToLocal() * Vec4(world, 1); }
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }
    /// Differs from its last value whenever the world pose may have changed.
    std::uint32_t PoseVersion() const {
        Refresh();
        return _poseVersion;
    }

    Ref<Transform> Parent() const;
    Transform& Root();
    /// With no parent, the object becomes a root of the scene it is in.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WORLD_POSE);
    int ChildCount() const { return static_cast<int>(GetSceneObject()._children.size()); }
    Transform& Child(int index) const;
    /// By names, such as "Body/Arm"; ".." is the parent.
    Ref<Transform> Find(std::string_view path) const;
    /// True also for itself.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;

    void OnFieldChanged() override { MarkMoved(); }

protected:
    /// It has another parent or another place among its siblings, or it has gained or lost a child.
    virtual void OnHierarchyChanged() {}
    /// Its local position was set, directly or through the world position.
    virtual void OnPositionSet() {}

private:
    friend class ContentLoader;
    friend class SceneObject;
    friend class World;

    void MarkMoved();
    void Refresh() const {
        if (_stale) Recompute();
    }
    void Recompute() const;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    // A stale transform has only stale descendants, so marking can stop at the first that already is.
    mutable bool _stale = true;
    mutable std::uint32_t _poseVersion = 0;
    mutable Quat _worldRotation;
    mutable Mat4 _localToWorld;
};

}  // namespace engine
