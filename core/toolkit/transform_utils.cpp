#include "core/toolkit/transform_utils.h"

#include "engine/math/random.h"
#include "engine/ui/rect_transform.h"

namespace core {
namespace {

Vec3 Overlaid(const Vec3& current, float x, float y, float z) {
    return {std::isnan(x) ? current.x : x, std::isnan(y) ? current.y : y, std::isnan(z) ? current.z : z};
}

}  // namespace

float RescaleFactor(const Vec2& size, const Vec2& target, RESCALE_MODE mode) {
    const Vec2 ratio = target / size;
    const float factor = mode == RESCALE_MODE::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    // No factor makes anything of a size of zero.
    return std::isfinite(factor) ? factor : 1;
}

void TransformUtils::Reset(Transform& transform) {
    transform.SetPosition(Vec3(0));
    transform.SetRotation(Quat());
    transform.SetLocalScale(Vec3(1));
}

void TransformUtils::ApplyFrom(Transform& destination, const Transform& source) {
    destination.SetPosition(source.Position());
    destination.SetRotation(source.Rotation());
    destination.SetLocalScale(source.LocalScale());
}

void TransformUtils::SetPosition(Transform& transform, float x, float y, float z) {
    transform.SetPosition(Overlaid(transform.Position(), x, y, z));
}

void TransformUtils::SetLocalPosition(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition(Overlaid(transform.LocalPosition(), x, y, z));
}

void TransformUtils::SetRotation(Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles(Overlaid(transform.EulerAngles(), x, y, z));
}

void TransformUtils::SetLocalRotation(Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles(Overlaid(transform.LocalEulerAngles(), x, y, z));
}

void TransformUtils::SetScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale(Overlaid(transform.LocalScale(), x, y, z));
}

void TransformUtils::Rescale(RectTransform& rect, float width, float height, RESCALE_MODE mode) {
    rect.SetSize(rect.Size() * RescaleFactor(rect.Size(), {width, height}, mode));
}

void TransformUtils::ForAllChildren(const Transform& parent, const std::function<void(Transform&)>& action) {
    std::vector<Ref<Transform>> children;
    for (int i = 0; i < parent.ChildCount(); ++i) children.emplace_back(parent.Child(i));
    for (const Ref<Transform>& child : children) action(*child);
}

void TransformUtils::DestroyAllChildren(const Transform& parent) {
    ForAllChildren(parent, [](Transform& child) { Destroy(child.GetSceneObject()); });
}

Ref<Transform> TransformUtils::FindChildWithName(Transform& root, std::string_view name) {
    if (root.Name() == name) return root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (root.Child(i).Name() == name) return root.Child(i);
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const Ref<Transform> found = FindChildWithName(root.Child(i), name)) return found;
    }
    return {};
}

std::vector<Ref<Transform>> TransformUtils::FindChildrenWithName(Transform& root, std::string_view name) {
    auto found = root.GetSceneObject().GetComponentsInChildren<Transform>(Inactive::INCLUDE);
    std::erase_if(found, [&](const Ref<Transform>& transform) { return transform->Name() != name; });
    return found;
}

Vec3 TransformUtils::RandomPointInside(const Vec3& size) {
    const auto within = [](float side) { return Random().Range(-side / 2, side / 2); };
    return {within(size.x), within(size.y), within(size.z)};
}

}  // namespace core
