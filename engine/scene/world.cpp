/*
 * Moves objects between scenes, calls component hooks and frees what was doomed. A change of
 * activity is gathered in `_changed` and then told in execution order; a component that turns
 * active joins `_toStart`, and once started joins the lists in `_frameHooks` that `Run` walks.
 * Hooks can call back in while a loop runs, so flags are set ahead of the hook they belong to.
 * Dooming just records a reference, until `DestroyDoomed` runs the last hooks and then frees.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/engine.h"
#include "engine/scene/component_attachments.h"

namespace engine {

namespace {

// Shares `_listed` with the bits of the frame hooks, so it must differ from them. An idle mask
// that held it would keep the component from ever starting.
constexpr std::uint8_t AWAITS_START = 1 << 3;

template <class Hook>
bool Guarded(Component& component, Hook hook) {
    try {
        std::invoke(hook, component);
        return true;
    } catch (...) {
        LogCurrentException(component);
        return false;
    }
}

int OrderOf(const Component* component) { return component->GetType().executionOrder; }

// `object` must be in `owners`. Moving the pointer out first keeps `erase` from destroying the
// object; a caller that drops the result destroys it.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    const auto place = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    owners.erase(place);
    return owned;
}

std::vector<Ref<Component>> ActiveComponentsInOrder() {
    std::vector<Ref<Component>> components = FindComponents<Component>();
    std::ranges::sort(components, {}, [](const Ref<Component>& each) { return std::pair(OrderOf(each.Get()), each); });
    return components;
}

}  // namespace

// Works in two passes: `CopyStructure` makes the objects and notes which original each stands for,
// then `CopyValues` fills the fields with this map at hand. In a single pass a field could refer
// to an object whose copy is not made yet.
class World::Copier final : CopyMap {
public:
    explicit Copier(std::vector<Copied>& copies) : _copies(copies) {}
    ~Copier() override {
        // The table outlives the copier, so the entries written here are cleared one by one, at a
        // cost that follows the size of the tree and not of the table.
        for (const ObjectHandle& original : _originals) _copies[original.index] = {};
    }

    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = SceneObject::Make(original._name, original._transform->GetType());
        Note(original, *copy);
        Note(*original._transform, *copy->_transform);
        copy->_components.reserve(original._components.size());
        // Starts at 1 because the transform came with `Make` and is noted above.
        for (std::size_t i = 1; i < original._components.size(); ++i) {
            Note(*original._components[i], copy->Attach(original._components[i]->GetType()));
        }
        for (const auto& child : original._children) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    void CopyValues() const {
        for (const ObjectHandle& handle : _originals) {
            const Object& original = *handle.Find();
            // `dynamic_cast` to a void pointer gives the start of the most derived object,
            // wherever its `Object` base lies.
            CopyFields(original.GetType(), dynamic_cast<void*>(CopyOf(handle)), dynamic_cast<const void*>(&original),
                       *this);
        }
    }

    Object* CopyOf(ObjectHandle original) const override {
        const bool known = original.index < _copies.size() && _copies[original.index].original == original;
        return known ? _copies[original.index].copy : nullptr;
    }

private:
    void Note(const Object& original, Object& copy) {
        const ObjectHandle handle = original.Handle();
        // With 4 entries and index 9 the table grows to 10, and entries 4 to 8 stay empty.
        if (handle.index >= _copies.size()) _copies.resize(handle.index + 1);
        _copies[handle.index] = {handle, &copy};
        _originals.push_back(handle);
    }

    std::vector<Copied>& _copies;
    std::vector<ObjectHandle> _originals;
};

World::World() : _kept(new Scene("DontDestroyOnLoad")) {
    _kept->_loaded = true;
    AddScene("Main")._loaded = true;
}

World& World::Current() { return Engine::Slot<World>(); }

Scene& World::AddScene(std::string name) { return *_scenes.emplace_back(new Scene(std::move(name))); }

std::unique_ptr<SceneObject> World::Copy(const SceneObject& original) {
    Copier copier(_copies);
    std::unique_ptr<SceneObject> copy = copier.CopyStructure(original);
    copier.CopyValues();
    return copy;
}

// Every root is in place and the scene counts as loaded before the first hook runs, so a hook
// meets the whole scene whichever component comes first.
void World::Populate(Scene& scene, SceneObject& holder) {
    const std::size_t first = _changed.size();
    for (auto& root : std::exchange(holder._children, {})) {
        root->_parent = nullptr;
        CollectActivityChanges(Insert(std::move(root), nullptr, &scene), true);
    }
    scene._loaded = true;
    RunActivityHooks(first, true);
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    SceneObject& inserted = parent ? parent->Adopt(std::move(object)) : *scene->_roots.emplace_back(std::move(object));
    // Only a root carries its scene. `Extract` and `FreeDoomedObjects` rely on this to find the
    // list that owns an object without a parent.
    inserted._scene = parent ? nullptr : scene;
    inserted._transform->MarkMoved();
    inserted._transform->OnHierarchyChanged();
    if (parent) parent->_transform->OnHierarchyChanged();
    return inserted;
}

// The object must hang somewhere. Its activity flags stay as they are, so after an `Insert` under
// another active parent `RefreshActivity` finds no change and runs no hook.
std::unique_ptr<SceneObject> World::Extract(SceneObject& object) {
    SceneObject* parent = std::exchange(object._parent, nullptr);
    Scene* scene = std::exchange(object._scene, nullptr);
    std::unique_ptr<SceneObject> owned = TakeFrom(parent ? parent->_children : scene->_roots, object);
    if (parent) parent->_transform->OnHierarchyChanged();
    return owned;
}

void World::RefreshActivity(SceneObject& object) {
    const std::size_t first = _changed.size();
    CollectActivityChanges(object, object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr);
    RunActivityHooks(first, object._activeInHierarchy);
}

void World::CollectActivityChanges(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object.active && !object._dying;
    // Descendants depend on this object, so when it stays the same nothing below changes through
    // it. For the same reason a batch goes one way, all on or all off.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) _changed.push_back(component.get());
    for (const auto& child : object._children) CollectActivityChanges(*child, active);
}

// Creates the whole batch before activating any of it, so an `OnActivated` can count on its
// neighbours having had `OnCreated`. A hook may start a nested batch, which grows `_changed` past
// `end` and shrinks it back. That can move the memory, so the loops use indexes.
void World::RunActivityHooks(std::size_t firstOfBatch, bool activated) {
    // An insertion sort: it is stable, allocates nothing, and nearly every order is the default.
    const auto batch = _changed.begin() + static_cast<std::ptrdiff_t>(firstOfBatch);
    for (auto next = batch; next != _changed.end(); ++next) {
        if (next == batch || OrderOf(next[-1]) <= OrderOf(*next)) continue;
        // With orders 0, 0, 5, 0 the last one moves to just before the 5, behind its equals,
        // giving 0, 0, 0, 5.
        std::rotate(std::ranges::upper_bound(batch, next, OrderOf(*next), {}, OrderOf), next, next + 1);
    }

    const std::size_t end = _changed.size();
    for (std::size_t i = firstOfBatch; i < end; ++i) {
        if (activated) {
            Create(*_changed[i]);
        } else {
            _changed[i]->StopAllRoutines();
        }
    }
    for (std::size_t i = firstOfBatch; i < end; ++i) RefreshActivity(*_changed[i]);
    _changed.resize(firstOfBatch);
}

void World::Welcome(Component& component) {
    if (!component._sceneObject->_activeInHierarchy) return;
    Create(component);
    RefreshActivity(component);
}

void World::Create(Component& component) {
    if (component._created || component._destroyed) return;
    // Set before the hook, so a nested call does not run it twice. It stays set when `OnCreated`
    // fails, so `OnDestroyed` still comes.
    component._created = true;
    if (!Guarded(component, &Component::OnCreated)) component.enabled = false;
}

void World::RefreshActivity(Component& component) {
    const bool active =
        component._created && component.enabled && !component._destroyed && component._sceneObject->_activeInHierarchy;
    if (active == component._activated) return;
    // Settled before the hooks run, so that `OnActivated` and `OnDeactivated` take turns even when
    // one of them throws or calls back in.
    component._activated = active;
    if (active) Enlist(component);
    Guarded(component, active ? &Component::OnActivated : &Component::OnDeactivated);
}

void World::Enlist(Component& component) {
    const TypeInfo& type = component.GetType();
    const auto join = [&](HookList& list, std::uint8_t bit) {
        if ((component._listed | type.idleHooks | component._idleHooks) & bit) return;
        component._listed |= bit;
        list.joining.push_back({component, type.executionOrder});
    };
    if (!component._started) return join(_toStart, AWAITS_START);
    for (const FrameHook hook : {FrameHook::FIXED_UPDATE, FrameHook::UPDATE, FrameHook::LATE_UPDATE}) {
        join(_frameHooks[static_cast<std::size_t>(hook)], BitOf(hook));
    }
}

void World::Admit(HookList& list) {
    if (list.joining.empty()) return;
    std::sort(list.joining.begin(), list.joining.end());
    // Newcomers are the youngest of their order, so they mostly belong near the end: merging from the back moves
    // only what follows them, where a crowd that keeps changing would otherwise copy every list every frame.
    std::vector<Entry>& running = list.running;
    auto from = running.size();
    running.resize(from + list.joining.size());
    auto to = running.size();
    // The gap between `to` and `from` equals the joiners left, so nothing unread is overwritten.
    // With orders 0, 0, 5 running and a younger 0 and a 7 joining, 7 takes slot 4, 5 moves to slot
    // 3, the new 0 takes slot 2, and the first two stay put.
    for (auto join = list.joining.size(); join > 0;) {
        running[--to] = from > 0 && list.joining[join - 1] < running[from - 1] ? std::move(running[--from])
                                                                               : std::move(list.joining[--join]);
    }
    list.joining.clear();
}

void World::StartNewComponents() {
    // `OnStarted` may activate others, which land in `joining` and start in a further round of the
    // same call.
    while (!_toStart.joining.empty()) {
        Admit(_toStart);
        for (const Entry& entry : _toStart.running) {
            Component* component = entry.component.Get();
            if (!component) continue;
            // Cleared even if the component is inactive by now, so its next activation can list it
            // again.
            component->_listed &= ~AWAITS_START;
            if (!component->_activated) continue;
            // Must come before `Enlist`, which would otherwise send the component back to
            // `_toStart`.
            component->_started = true;
            Enlist(*component);
            Guarded(*component, &Component::OnStarted);
        }
        _toStart.running.clear();
    }
}

void World::Run(FrameHook hook) {
    static constexpr std::array METHODS{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const auto method = METHODS[static_cast<std::size_t>(hook)];
    HookList& list = _frameHooks[static_cast<std::size_t>(hook)];

    StartNewComponents();
    Admit(list);
    // Closes gaps while it runs: with the second of three entries dropped, the third moves to its
    // place and the last slot is erased. Hooks add to `joining` alone, so the iterators stay
    // valid.
    auto kept = list.running.begin();
    for (const Entry& entry : list.running) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->_activated || ((component->GetType().idleHooks | component->_idleHooks) & BitOf(hook))) {
            component->_listed &= ~BitOf(hook);
            continue;
        }
        *kept++ = entry;
        Guarded(*component, method);
    }
    list.running.erase(kept, list.running.end());
}

void World::AnnounceFocus(bool focused) {
    for (const Ref<Component>& component : ActiveComponentsInOrder()) {
        // A component still waiting for `OnCreated` must not hear of the focus first.
        if (component->_created) Guarded(*component, [focused](Component& each) { each.OnFocusChanged(focused); });
    }
}

void World::AnnounceQuit() {
    for (const Ref<Component>& component : ActiveComponentsInOrder()) {
        if (component->_created) Guarded(*component, &Component::OnQuit);
    }
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

// Leaves `_doomed` alone, so the object lives on as before and may still be doomed sooner.
void World::DoomAt(SceneObject& object, double time) { _doomedLater.emplace_back(time, object); }

void World::Doom(Scene& scene, Callback<> unloaded) {
    scene._loaded = false;
    _doomedScenes.emplace_back(scene);
    if (unloaded) _unloadCallbacks.push_back(std::move(unloaded));
}

void World::DestroyDoomed() {
    std::erase_if(_doomedLater, [this](const auto& entry) {
        const auto& [time, object] = entry;
        if (object && time <= Time::Now()) Doom(*object);
        // Also drops entries whose object was doomed by other means. At a time of 5.02 an entry
        // for 5 goes and one for 6 stays.
        return !object || object->_doomed;
    });
    RunDestructionHooks();
    FreeDoomed();
}

void World::RunDestructionHooks() {
    // Hooks may doom more, and may move objects into or out of a dying tree, so go on until nothing is left to tell.
    for (bool busy = true; busy;) {
        busy = false;
        for (const Ref<Scene>& scene : _doomedScenes) {
            if (!scene) continue;
            for (const auto& root : scene->_roots) Doom(*root);
        }
        // Objects doomed by hooks from here on wait for the next round, which is sure to come
        // because a round that runs a hook ends busy.
        const std::size_t objectCount = _doomedObjects.size();
        for (std::size_t i = 0; i < objectCount; ++i) {
            SceneObject* object = _doomedObjects[i].Get();
            if (!object || std::exchange(object->_dying, true)) continue;
            busy = true;
            // With `_dying` set the object counts as inactive, so the doomed trees hear
            // `OnDeactivated` before this round's first `OnDestroyed`.
            RefreshActivity(*object);
        }
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            Component* component = _doomedComponents[i].Get();
            if (!component || component->_destroyed) continue;
            busy = true;
            Finish(*component);
        }
        for (std::size_t i = 0; i < objectCount; ++i) {
            if (_doomedObjects[i]) busy |= Finish(*_doomedObjects[i]);
        }
    }
}

// Tells the object's own components first, then its children, and returns whether anything was
// left to tell. Sizes are read anew at each step, since hooks can add to both lists.
bool World::Finish(SceneObject& object) {
    bool busy = false;
    object._dying = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (object._components[i]->_destroyed) continue;
        busy = true;
        Finish(*object._components[i]);
    }
    // A child that a hook moves away before its turn survives. One that is skipped for it is met in the next round.
    for (std::size_t i = 0; i < object._children.size(); ++i) busy |= Finish(*object._children[i]);
    return busy;
}

void World::Finish(Component& component) {
    // Set first, as it makes `RefreshActivity` see an inactive component: `OnDeactivated` comes
    // before `OnDestroyed`.
    component._destroyed = true;
    component.StopAllRoutines();
    RefreshActivity(component);
    if (component._created) Guarded(component, &Component::OnDestroyed);
    if (!component._attachments) return;
    // Taken out first, so a clean-up that touches the list does not disturb the loop.
    for (const auto& cleanUp : std::exchange(component._attachments->cleanUps, {})) {
        Guarded(component, [&](Component&) { cleanUp(); });
    }
}

void World::FreeDoomedObjects(const std::vector<Ref<SceneObject>>& doomed) {
    // Each list of children or of roots is swept once, whatever number of them goes: taking them one by one from a
    // list of thousands would take time that grows with the square of their number.
    std::unordered_set<const SceneObject*> going;
    std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
    std::vector<SceneObject*> parents;
    for (const Ref<SceneObject>& object : doomed) {
        if (!object || !going.insert(object.Get()).second) continue;
        SceneObject* parent = object->_parent;
        auto& list = parent ? parent->_children : object->_scene->_roots;
        if (std::ranges::find(lists, &list) == lists.end()) lists.push_back(&list);
        if (parent && std::ranges::find(parents, parent) == parents.end()) parents.push_back(parent);
    }
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> taken;
    for (auto* list : lists) {
        std::erase_if(*list, [&](std::unique_ptr<SceneObject>& owned) {
            if (!going.contains(owned.get())) return false;
            owned->_parent = nullptr;
            owned->_scene = nullptr;
            // Held here, a doomed child no longer hangs on a doomed parent and is freed at its own
            // turn instead of along with it.
            taken.emplace(owned.get(), std::move(owned));
            return true;
        });
    }
    for (SceneObject* parent : parents) {
        // Told before anything is freed, because a parent that is not doomed itself may sit inside
        // a tree that is.
        if (!going.contains(parent)) parent->_transform->OnHierarchyChanged();
    }
    // Freed in the order in which they were doomed.
    for (const Ref<SceneObject>& object : doomed) {
        if (const auto found = taken.find(object.Get()); found != taken.end()) found->second.reset();
    }
}

void World::FreeDoomed() {
    // Components go while their objects still exist. Each list is swapped out first, so anything
    // doomed during the freeing starts a new one.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        if (component) TakeFrom(component->_sceneObject->_components, *component);
    }
    FreeDoomedObjects(std::exchange(_doomedObjects, {}));
    for (const Ref<Scene>& scene : std::exchange(_doomedScenes, {})) {
        if (scene) TakeFrom(_scenes, *scene);
    }
    for (Callback<>& unloaded : std::exchange(_unloadCallbacks, {})) Engine::Current().Post(std::move(unloaded));
}

void World::DestroyEverything() {
    // The kept area goes last, since the rest leans on it. A dying object may still create another.
    for (auto roots = Scenes::AllRoots(); !roots.empty(); roots = Scenes::AllRoots()) {
        const Ref<Scene> scene = roots.front()->GetScene();
        for (const Ref<SceneObject>& root : roots) {
            // A round takes either the roots outside the kept scene or those inside it, depending
            // on the first root. Fetching the roots anew finds what hooks created.
            if ((root->_scene == _kept.get()) == (scene == _kept.get())) Doom(*root);
        }
        DestroyDoomed();
    }
}

}  // namespace engine
