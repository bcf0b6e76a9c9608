/*
 * Builds scene objects, attaches their components, and puts new or copied objects into the world.
 * `Make` and `Attach` assemble an object without running hooks; `Place` then inserts it, poses it
 * and refreshes its activity, in that order. Parent links lead up to the root, which alone stores
 * the scene, so questions about the scene or about doom climb the tree. Destruction is handed to
 * the world, which carries it out later.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {

namespace {

SceneObject& Place(std::unique_ptr<SceneObject> object, const Placement& placement) {
    World& world = World::Current();
    // `WasSet` is also true for a parent that has been destroyed, and following it then throws. A
    // plain test would quietly put the object in the main scene instead.
    SceneObject* parent = placement.parent.WasSet() ? &placement.parent->GetSceneObject() : nullptr;
    SceneObject& placed = World::Insert(std::move(object), parent, &world.MainScene());
    // The pose is given in world space, so the parent must be in place first. Activity is
    // refreshed last, so that hooks see the final pose.
    if (placement.position) placed.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) placed.GetTransform().SetRotation(*placement.rotation);
    world.RefreshActivity(placed);
    return placed;
}

}  // namespace

void LogCurrentException(const Object& culprit) { Log::Exception(std::current_exception(), culprit.Path()); }

SceneObject::~SceneObject() {
    // Children before their parent's components, and the transform last: a destructor may still look at those.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Name("SceneObject")
        .Field("active", &SceneObject::active)
        .Field("layer", &SceneObject::layer)
        .Field("tag", &SceneObject::tag)
        .Method("SetActive", &SceneObject::SetActive);
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name, const TypeInfo& transformType) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    TypeOf<SceneObject>().Stamp(*object);
    object->_name = std::move(name);
    // Attached first, which puts the transform at index 0 of the components. The cast throws if
    // `transformType` is no transform, and the half-built object is then freed.
    object->_transform = &dynamic_cast<Transform&>(object->Attach(transformType));
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    return Create(std::move(name), parent, TypeOf<Transform>());
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent, const TypeInfo& transformType) {
    return Place(Make(std::move(name), transformType), {.parent = parent});
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LAYER_COUNT) throw RangeError("A layer is a number from 0 to 31");
    layer = value;
}

Ref<Scene> SceneObject::GetScene() const { return _parent ? _parent->GetScene() : _scene; }

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) World::Current().RefreshActivity(*this);
}

bool SceneObject::IsDoomed() const {
    // At a root, a scene that is not loaded counts as doom for everything in it. The original of a
    // template has no scene and is not doomed by this.
    return _doomed || (_parent ? _parent->IsDoomed() : _scene && !_scene->IsLoaded());
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (type.IsA(TypeOf<Transform>())) throw ArgumentError("A scene object has one transform");
    Component& component = Attach(type);
    // Comes after `Attach`, because the component needs its scene object before its hooks can run.
    World::Current().Welcome(component);
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) throw ArgumentError(type.name + " is not a component");
    // The check above is what makes this unchecked cast valid. Ownership passes from the created
    // object to the list.
    Component& component = *_components.emplace_back(static_cast<Component*>(type.CreateObject().release()));
    component._sceneObject = this;
    return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (type.IsInstance(*component)) return *component;
    }
    return {};
}

Component* SceneObject::ActiveComponent(std::size_t index) const {
    return _components[index]->IsActiveAndEnabled() ? _components[index].get() : nullptr;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement) {
    return Place(World::Current().Copy(*original), placement);
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement) {
    const auto& components = original.GetSceneObject().Components();
    // The copy keeps its components in the same order, so a position carries over: the third
    // component of the original has index 2, and so does its counterpart.
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    return *Instantiate(original.GetSceneObject(), placement)->Components()[index];
}

void Destroy(const Ref<SceneObject>& object) {
    // Gone objects and originals of templates, which have no scene, are passed over.
    if (object && object->GetScene()) World::Current().Doom(*object);
}

void Destroy(const Ref<SceneObject>& object, float delay) {
    if (object && object->GetScene()) World::Current().DoomAt(*object, Time::Now() + delay);
}

}  // namespace engine
