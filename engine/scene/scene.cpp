/*
 * Loads scene files into the world, unloads and merges scenes, and searches their objects. The
 * current world holds the scenes, and callers mostly get weak references to them. `Populate` fills
 * the existing main scene or a newly added one, either at once or in work posted to the engine, so
 * a scene can exist before it counts as loaded. Searches over whole scenes start from `AllRoots`
 * and go down each tree, so the kept area is searched last.
 */
#include "engine/scene/scene.h"

#include "engine/content/content_loader.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void Populate(Scene& scene, std::string_view path) {
    World& world = World::Current();
    world.Populate(scene, *world.Copy(ContentLoader::Current().LoadScene(path)));
}

// Tries the whole path at `from` and then at each descendant, depth first, so the first step may
// match at any depth while the remaining steps must follow as direct children.
Ref<Transform> FindBelow(Transform& from, std::string_view path, Inactive inactive) {
    const std::string_view first = path.substr(0, path.find('/'));
    if (from.Name() == first) {
        // For "Canvas/Home" this skips 7 characters and leaves "Home". For "Play" the sum is 5 but
        // the length is 4; without the `min`, `substr` would throw. The empty rest makes `Find`
        // return `from` itself.
        const Ref<Transform> found = from.Find(path.substr(std::min(first.size() + 1, path.size())));
        // An inactive match does not end the search: the children are still tried, and an active
        // object with the same path may turn up later.
        if (found && (inactive == Inactive::INCLUDE || found->GetSceneObject().IsActiveInHierarchy())) return found;
    }
    for (int i = 0; i < from.ChildCount(); ++i) {
        if (const Ref<Transform> found = FindBelow(from.Child(i), path, inactive)) return found;
    }
    return {};
}

}  // namespace

Scene::~Scene() = default;

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Scene& Scenes::Main() { return World::Current().MainScene(); }
Scene& Scenes::Kept() { return World::Current().KeptScene(); }

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : World::Current().LoadedScenes()) {
        // Leaves out a scene that `LoadAsync` has added but not yet filled, so `Find` does not
        // return it either.
        if (scene->_loaded) scenes.emplace_back(*scene);
    }
    return scenes;
}

Ref<Scene> Scenes::Find(std::string_view path) {
    for (const Ref<Scene>& scene : All()) {
        if (scene->_name == path) return scene;
    }
    return {};
}

void Scenes::LoadMain(std::string_view path) {
    Main()._name = path;
    Populate(Main(), path);
}

Ref<Scene> Scenes::Load(std::string_view path) {
    // First, so that a bad file leaves no empty scene behind.
    ContentLoader::Current().LoadScene(path);
    Scene& scene = World::Current().AddScene(std::string(path));
    Populate(scene, path);
    return scene;
}

Ref<Scene> Scenes::LoadAsync(std::string_view path, Callback<Ref<Scene>> loaded, Callback<std::exception_ptr> failed) {
    const Ref<Scene> scene = World::Current().AddScene(std::string(path));
    // The work runs after the caller's `path` may be gone, so it captures the reference and reads
    // the name from the scene.
    Engine::Current().Post([scene, loaded, failed] {
        if (!scene) return loaded({});
        try {
            Populate(*scene, scene->_name);
        } catch (...) {
            Unload(scene);
            if (failed) return failed(std::current_exception());
            LogCurrentException("Loading a scene");
            return loaded({});
        }
        // Outside the `try`, so that an exception from the callback is not taken for a failed load
        // and does not unload the scene.
        loaded(scene);
    });
    return scene;
}

void Scenes::Unload(const Ref<Scene>& scene, Callback<> unloaded) {
    if (scene == &Main() || scene == &Kept()) throw ArgumentError("The scene " + scene->_name + " cannot be unloaded");
    if (scene) {
        World::Current().Doom(*scene, std::move(unloaded));
    } else {
        Engine::Current().Post(std::move(unloaded));
    }
}

void Scenes::Merge(const Ref<Scene>& source, const Ref<Scene>& destination) {
    if (source == destination) return;
    // `Roots` returns a separate list, so moving each object out of the source does not disturb
    // the loop.
    for (const Ref<SceneObject>& root : source->Roots()) Move(*root, *destination);
    Unload(source);
}

void Scenes::Move(SceneObject& object, Scene& scene) {
    if (!object.GetScene()) throw InvalidOperationError("A template cannot be moved into a scene");
    // Detaching keeps the world pose, by the default of `SetParent`, and leaves the object a root
    // of its old scene. The next line changes the scene if needed.
    object.GetTransform().SetParent({});
    if (object.GetScene() != &scene) World::Insert(World::Extract(object), nullptr, &scene);
}

void Scenes::KeepAcrossLoads(SceneObject& object) { Move(object.GetTransform().Root().GetSceneObject(), Kept()); }

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    const auto add = [&](const Scene& scene) {
        for (const auto& root : scene._roots) roots.emplace_back(*root);
    };
    for (const auto& scene : World::Current().LoadedScenes()) add(*scene);
    add(Kept());
    return roots;
}

std::vector<Ref<Component>> FindComponents(const TypeInfo& type, Inactive inactive) {
    std::vector<Ref<Component>> found = FindComponents<Component>(inactive);
    std::erase_if(found, [&](const Ref<Component>& component) { return !type.IsInstance(*component); });
    return found;
}

Ref<SceneObject> FindSceneObject(std::string_view path, Inactive inactive) {
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (const Ref<Transform> found = FindBelow(root->GetTransform(), path, inactive))
            return found->GetSceneObject();
    }
    return {};
}

}  // namespace engine
