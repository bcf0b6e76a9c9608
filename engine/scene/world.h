#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes and runs every component's hooks at the right moment. Only the engine itself uses it.
///
/// Nothing in a scene is freed outside `DestroyDoomed`, and there only after the last hook. That is what makes plain
/// pointers safe across hooks in this class.
class World {
public:
    World();
    static World& Current();

    Scene& MainScene() { return *_scenes.front(); }
    Scene& KeptScene() { return *_kept; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene& AddScene(std::string name);

    /// A copy of the tree, in no scene and without hooks.
    std::unique_ptr<SceneObject> Copy(const SceneObject& original);
    /// Moves the children of `holder`, which is in no scene, into `scene`, and runs their hooks as one batch.
    void Populate(Scene& scene, SceneObject& holder);
    /// Hangs an object under `parent`, or else makes it a root of `scene`. It runs no component hook.
    static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    static std::unique_ptr<SceneObject> Extract(SceneObject& object);

    /// Brings the hooks of an object and its descendants in line with whether they are now active.
    void RefreshActivity(SceneObject& object);
    void Welcome(Component& component);
    void RefreshActivity(Component& component);
    /// Puts an active component on the lists of the hooks that it has, and is not on yet.
    void Enlist(Component& component);

    void StartNewComponents();
    void Run(FrameHook hook);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomAt(SceneObject& object, double time);
    void Doom(Scene& scene, Callback<> unloaded);
    void DestroyDoomed();
    void DestroyEverything();

private:
    class Copier;

    struct Entry {
        Ref<Component> component;
        int executionOrder;

        bool operator<(const Entry& other) const {
            return executionOrder != other.executionOrder ? executionOrder < other.executionOrder
                                                          : component < other.component;
        }
    };

    /// Those that join while the list runs wait for its next run.
    struct HookList {
        std::vector<Entry> running;
        std::vector<Entry> joining;
    };

    struct Copied {
        ObjectHandle original;
        Object* copy = nullptr;
    };

    void CollectActivityChanges(SceneObject& object, bool parentActive);
    void RunActivityHooks(std::size_t firstOfBatch, bool activated);
    void Create(Component& component);
    void Admit(HookList& list);
    bool Finish(SceneObject& object);
    void Finish(Component& component);
    void RunDestructionHooks();
    void FreeDoomed();
    void FreeDoomedObjects(const std::vector<Ref<SceneObject>>& doomed);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;

    /// A stack of batches, since a hook may activate further objects.
    std::vector<Component*> _changed;
    HookList _toStart;
    std::array<HookList, 3> _frameHooks;
    /// By the original's place in the object table.
    std::vector<Copied> _copies;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Scene>> _doomedScenes;
    std::vector<Callback<>> _unloadCallbacks;
    std::vector<std::pair<double, Ref<SceneObject>>> _doomedLater;
};

}  // namespace engine
