#include "core/toolkit/object_extensions.h"

#include "engine/content/content.h"
#include "engine/system/time.h"
#include "engine/ui/rect_transform.h"

namespace core {
namespace {

/// A routine of `component`, which therefore outlives it.
Routine ActWhen(Ref<Component> component, std::function<bool()> condition, Callback<> action) {
    while (!condition()) {
        co_await NextFrame();
        if (!component->IsEnabled()) co_return;
    }
    if (!component->GetSceneObject().IsDoomed()) action();
}

}  // namespace

Ref<RectTransform> SceneObjectExtensions::GetRectTransform(const SceneObject& object) {
    return RectTransform::From(object.GetTransform());
}

bool SceneObjectExtensions::IsSceneObject(const Ref<SceneObject>& object) {
    return object && object->GetHideFlags() != HideFlags::NOT_EDITABLE &&
           object->GetHideFlags() != HideFlags::HIDE_AND_DONT_SAVE;
}

std::vector<Ref<SceneObject>> SceneObjectExtensions::GetChildren(const SceneObject& object) {
    std::vector<Ref<SceneObject>> children;
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) children.emplace_back(transform.Child(i).GetSceneObject());
    return children;
}

void SceneObjectExtensions::SetLayerToAllChildren(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : GetChildren(object)) SetLayerToAllChildren(*child, layer);
}

void SceneObjectExtensions::SetActiveIfNeeded(const Ref<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

std::string SceneObjectExtensions::GetHierarchyName(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? GetHierarchyName(*parent) + "." + transform.Name() : transform.Name();
}

void ComponentExtensions::ExecuteWithDelay(Component& component, float delay, Callback<> action, bool usesRealTime) {
    if (delay <= 0) return action();
    const auto now = usesRealTime ? &Time::Realtime : &Time::Now;
    Wait(
        component, [now, due = now() + delay] { return now() >= due; }, std::move(action));
}

void ComponentExtensions::Wait(Component& component, std::function<bool()> condition, Callback<> action) {
    component.StartRoutine(ActWhen(component, std::move(condition), std::move(action)));
}

void ComponentExtensions::ForceDestroy(const Component&, const Ref<Object>& object) {
    if (const auto sceneObject = object.As<SceneObject>()) {
        Destroy(sceneObject);
    } else if (const auto component = object.As<Component>()) {
        Destroy(component);
    } else if (const auto asset = object.As<DataAsset>()) {
        Content::Release(asset);
    }
}

Ref<RectTransform> ComponentExtensions::GetRectTransform(const Component& component) {
    return RectTransform::From(component.GetTransform());
}

}  // namespace core
