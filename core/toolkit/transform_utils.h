#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "core/layer.h"
#include "engine/scene/transform.h"

namespace engine {
class RectTransform;
}

namespace core {

enum class RESCALE_MODE { FIT, COVER };

/// By how much to scale `size` so that it just fits into `target`, or just covers it.
float RescaleFactor(const Vec2& size, const Vec2& target, RESCALE_MODE mode);

/// Shorthands for transforms and their children.
struct TransformUtils {
    /// As a coordinate: leave it as it is.
    static constexpr float KEEP = std::numeric_limits<float>::quiet_NaN();

    /// These two concern the world position and rotation, and the local scale.
    static void Reset(Transform& transform);
    static void ApplyFrom(Transform& destination, const Transform& source);

    static void SetPosition(Transform& transform, float x = KEEP, float y = KEEP, float z = KEEP);
    static void SetLocalPosition(Transform& transform, float x = KEEP, float y = KEEP, float z = KEEP);
    static void SetRotation(Transform& transform, float x = KEEP, float y = KEEP, float z = KEEP);
    static void SetLocalRotation(Transform& transform, float x = KEEP, float y = KEEP, float z = KEEP);
    static void SetScale(Transform& transform, float x = KEEP, float y = KEEP, float z = KEEP);
    static void SetAllScale(Transform& transform, float scale) { transform.SetLocalScale(Vec3(scale)); }
    // These take a scene object or any of its components.
    static void SetScaleX(const auto& object, float value) { SetScale(object.GetTransform(), value); }
    static void SetScaleY(const auto& object, float value) { SetScale(object.GetTransform(), KEEP, value); }
    static void SetScaleZ(const auto& object, float value) { SetScale(object.GetTransform(), KEEP, KEEP, value); }
    /// Keeps its aspect.
    static void Rescale(RectTransform& rect, float width, float height, RESCALE_MODE mode);

    /// The direct children as they were at the call, so the action may move or destroy them.
    static void ForAllChildren(const Transform& parent, const std::function<void(Transform&)>& action);
    static void ForAllChildren(const SceneObject& parent, const std::function<void(Transform&)>& action) {
        ForAllChildren(parent.GetTransform(), action);
    }
    static void DestroyAllChildren(const Transform& parent);
    /// Itself, else a direct child, else the same search below each child in turn.
    static Ref<Transform> FindChildWithName(Transform& root, std::string_view name);
    /// Depth first, starting with itself.
    static std::vector<Ref<Transform>> FindChildrenWithName(Transform& root, std::string_view name);

    static Vec2 Clone(const Vec2& v) { return v; }
    static Vec3 Clone(const Vec3& v) { return v; }
    static Vec3 ToVector(const Quat& rotation) { return ToEuler(rotation); }
    static Quat ToQuaternion(const Vec3& degrees) { return FromEuler(degrees); }
    /// Degrees counter-clockwise from the x axis.
    static float ToAngle(const Vec2& v) { return std::atan2(v.y, v.x) * RAD_TO_DEG; }
    static Vec3 To3(const Vec2& v, float z = 0) { return {v, z}; }
    static Vec2 To2(const Vec3& v) { return {v.x, v.y}; }
    /// In a box of that size around the origin.
    static Vec3 RandomPointInside(const Vec3& size);
};

}  // namespace core
