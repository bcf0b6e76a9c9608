#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/ref.h"
#include "engine/types/type.h"

namespace engine {

enum class HideFlags { NONE = 0, HIDE_IN_HIERARCHY = 1, NOT_EDITABLE = 8, DONT_SAVE = 52, HIDE_AND_DONT_SAVE = 61 };

/// Whether a search also looks at inactive scene objects.
enum class Inactive { SKIP, INCLUDE };

/// Logs the exception being handled, with the path of the object whose code threw it.
void LogCurrentException(const Object& culprit);

namespace detail {

/// `dynamic_cast<T*>`, for a lookup by kind among components. Most such lookups find nothing, and a cast that fails
/// compares the names of the types all the way up the component's hierarchy; whether a kind of component is a `T`
/// never changes, so the kinds that are not are remembered, and only a hit is cast.
template <class T, class From>
T* CastIfKind(From* object) {
    if (!object) return nullptr;
    thread_local std::unordered_set<const std::type_info*> notKind;
    const std::type_info* kind = &typeid(*object);
    if (notKind.contains(kind)) return nullptr;
    T* cast = dynamic_cast<T*>(object);
    if (!cast) notKind.insert(kind);
    return cast;
}

}  // namespace detail

/// A node of a scene. It owns its transform, its components and its children.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    static void Describe(Type<SceneObject>& type);

    /// A new, empty, active object. Without a parent it joins the main scene.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {});
    /// The same with another kind of transform, such as the UI's.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent, const TypeInfo& transformType);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Level/Hero/Body"
    std::string Path() const override;
    int Layer() const { return layer; }
    void SetLayer(int value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    Transform& GetTransform() const { return *_transform; }
    /// Unset for the original of a template, which is in no scene and never active.
    Ref<Scene> GetScene() const;

    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    /// `Destroy` was called for it or for an ancestor, and takes effect at the end of the frame.
    bool IsDoomed() const;

    /// If the object is active, the component's `OnCreated` and `OnActivated` run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = detail::CastIfKind<T>(component.get())) return found;
        }
        return {};
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// On this object and then below it, depth first. This object itself is searched even when inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::SKIP) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (inactive == Inactive::SKIP && !child->active) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, inactive);
        return found;
    }

    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const auto& child : _children) {
            if (inactive == Inactive::INCLUDE || child->active) child->CollectInChildren(found, inactive);
        }
    }

    /// On this object and then above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }

    /// Calls `hook` on each active and enabled component that is a `Handler`, logging what it throws. This is how
    /// contacts and pointer events arrive. Returns whether there was any.
    template <class Handler, class Hook>
    bool Notify(Hook&& hook) {
        bool heard = false;
        // By index, since a hook may add components. None is freed before the end of the frame.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            auto* handler = detail::CastIfKind<Handler>(ActiveComponent(i));
            if (!handler) continue;
            heard = true;
            try {
                hook(*handler);
            } catch (...) {
                LogCurrentException(*this);
            }
        }
        return heard;
    }

private:
    friend class ContentLoader;
    friend class Scene;
    friend class Transform;
    friend class World;

    SceneObject() = default;
    /// In no scene yet, and without hooks.
    static std::unique_ptr<SceneObject> Make(std::string name, const TypeInfo& transformType);
    Component& Attach(const TypeInfo& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    Component* ActiveComponent(std::size_t index) const;

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = detail::CastIfKind<T>(component.get())) found.emplace_back(match);
        }
    }

    std::string _name;
    std::string tag = "Untagged";
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Transform* _transform = nullptr;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  ///< Set on roots only.
    int layer = 0;
    HideFlags _hideFlags = HideFlags::NONE;
    bool active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;
};

/// Where a copy is put, before any of its hooks run. It keeps the original's local pose unless told otherwise.
struct Placement {
    /// Without one, the copy joins the main scene.
    Ref<Transform> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies a template, or a live object, by its registered fields, and points the references inside the copy at the
/// copy. The hooks have run when this returns.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {});
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);

/// Destroys the object with its children at the end of the frame. Does nothing for one that is gone.
void Destroy(const Ref<SceneObject>& object);
/// The same after a delay in scaled seconds.
void Destroy(const Ref<SceneObject>& object, float delay);

}  // namespace engine
