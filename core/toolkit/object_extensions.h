#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/layer.h"
#include "engine/scene/transform.h"

namespace engine {
class RectTransform;
}

namespace core {

/// Questions and small changes about a scene object and what lies below it.
struct SceneObjectExtensions {
    /// Unset for a plain transform.
    static Ref<RectTransform> GetRectTransform(const SceneObject& object);
    static bool IsDestroyed(const Ref<SceneObject>& object) { return !object; }
    /// It exists, and is not one of those that tools must leave alone.
    static bool IsSceneObject(const Ref<SceneObject>& object);
    static std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object);
    /// On the object and everything below it.
    static void SetLayerToAllChildren(SceneObject& object, int layer);
    static void SetActiveIfNeeded(const Ref<SceneObject>& object, bool active);
    /// "Level.Hero.Body"
    static std::string GetHierarchyName(const Transform& transform);
    static std::string GetHierarchyName(const SceneObject& object) { return GetHierarchyName(object.GetTransform()); }
};

/// Whether an object carries a component of a type.
struct SceneObjectUtils {
    /// Takes a scene object or any of its components.
    template <class T>
    static bool HasComponent(const auto& object) {
        return bool(object.template GetComponent<T>());
    }
};

/// The waits here are given up when the component is disabled, deactivated or destroyed.
struct ComponentExtensions {
    static bool IsDestroyed(const Ref<Component>& component) { return !component; }
    /// Without a delay, the action runs inside the call.
    static void ExecuteWithDelay(Component& component, float delay, Callback<> action, bool usesRealTime = false);
    /// Tests the condition at once, and then once a frame.
    static void Wait(Component& component, std::function<bool()> condition, Callback<> action);
    /// Destroys a scene object, a component or an asset.
    static void ForceDestroy(const Component& component, const Ref<Object>& object);
    static Ref<RectTransform> GetRectTransform(const Component& component);
};

/// Marks an integer field that holds a layer, for tools.
struct LayerAttribute {};

}  // namespace core
