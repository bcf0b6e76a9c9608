#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

/// A tree of scene objects that is loaded and unloaded as one.
class Scene final : public Object {
public:
    ~Scene() override;

    /// The path of its file, such as "scenes/main".
    const std::string& Name() const override { return _name; }
    /// False until its objects exist, and again once it has been told to unload.
    bool IsLoaded() const { return _loaded; }
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;
    friend class World;

    explicit Scene(std::string name) : _name(std::move(name)) {}

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loaded = false;
};

/// The loaded scenes. Loading always adds to them.
class Scenes {
public:
    /// Where objects without a parent go. It starts empty and cannot be unloaded.
    static Scene& Main();
    /// Holds what must outlive the scene it came from.
    static Scene& Kept();
    /// In order of loading, without the kept area.
    static std::vector<Ref<Scene>> All();
    static Ref<Scene> Find(std::string_view path);

    /// Fills the main scene from a file. Throws `ContentError`.
    static void LoadMain(std::string_view path);
    /// The hooks have run when this returns. Throws `ContentError`.
    static Ref<Scene> Load(std::string_view path);
    /// Loads early in the next frame, then calls `loaded`. A failure unloads what was made of the scene and calls
    /// `failed` with the error in place of `loaded`; without `failed`, it is logged and `loaded` gets no scene.
    static Ref<Scene> LoadAsync(std::string_view path, Callback<Ref<Scene>> loaded = {},
                                Callback<std::exception_ptr> failed = {});
    /// Destroys the scene's objects at the end of the frame, and calls `unloaded` early in the next.
    static void Unload(const Ref<Scene>& scene, Callback<> unloaded = {});
    /// Moves every root of `source` into `destination`, and unloads `source`.
    static void Merge(const Ref<Scene>& source, const Ref<Scene>& destination);

    /// Makes the object a root of that scene, where it stands.
    static void Move(SceneObject& object, Scene& scene);
    /// Moves the object's root into the kept area.
    static void KeepAcrossLoads(SceneObject& object);

    /// The roots of every scene, the kept area last.
    static std::vector<Ref<SceneObject>> AllRoots();
};

/// Every `T` in the loaded scenes, in the order of the tree. It walks all of them, so it is not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::SKIP) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (inactive == Inactive::INCLUDE || root->IsActiveSelf()) root->CollectInChildren(found, inactive);
    }
    return found;
}
std::vector<Ref<Component>> FindComponents(const TypeInfo& type, Inactive inactive = Inactive::SKIP);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::SKIP) {
    const std::vector<Ref<T>> found = FindComponents<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// The first object with that name, or at the end of such a path as "Canvas/Home/Play", in any scene.
Ref<SceneObject> FindSceneObject(std::string_view path, Inactive inactive = Inactive::SKIP);

}  // namespace engine
