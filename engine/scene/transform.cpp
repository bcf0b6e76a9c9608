/*
 * Keeps each object's local pose, derives its world pose on demand, and rearranges the tree. Local
 * setters store a value and mark the transform and its descendants stale; the next read of a world
 * value recomputes it, refreshing the ancestors first. World setters convert into the parent's
 * space and then use the local setters. `SetParent` relies on both: it reads the world pose under
 * the old parent and writes it back under the new one.
 */
#include "engine/scene/transform.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

/// Where a divisor is zero, nothing could give `wanted`, and `fallback` stays.
Vec3 Divide(const Vec3& wanted, const Vec3& divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) {
        // Wanted (2, 6, 4) over divisor (1, 0, 2) with fallback (5, 5, 5) gives (2, 5, 2).
        if (divisor[i] != 0) fallback[i] = wanted[i] / divisor[i];
    }
    return fallback;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Name("Transform")
        .Field("position", &Transform::position)
        .Field("rotation", &Transform::rotation)
        .Field("scale", &Transform::scale);
}

void Transform::SetLocalPosition(const Vec3& value) {
    if (!IsFinite(value)) return;
    position = value;
    MarkMoved();
    // Called after marking, so an override that reads the world pose gets the new one.
    OnPositionSet();
}

void Transform::SetLocalRotation(const Quat& value) {
    if (!IsFinite(Vec4(value.x, value.y, value.z, value.w))) return;
    rotation = glm::normalize(value);
    MarkMoved();
}

void Transform::SetLocalScale(const Vec3& value) {
    if (!IsFinite(value)) return;
    scale = value;
    MarkMoved();
}

Vec3 Transform::WorldScale() const {
    const SceneObject* parent = GetSceneObject()._parent;
    return parent ? parent->_transform->WorldScale() * scale : scale;
}

void Transform::SetPosition(const Vec3& value) {
    const SceneObject* parent = GetSceneObject()._parent;
    // Under a parent with a zero scale, `WorldToLocal` is all zero, and the local position becomes
    // zero whatever was asked for.
    SetLocalPosition(parent ? parent->_transform->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quat& value) {
    const SceneObject* parent = GetSceneObject()._parent;
    // The world rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local one.
    SetLocalRotation(parent ? Inverse(parent->_transform->Rotation()) * value : value);
}

void Transform::SetForward(const Vec3& direction, const Vec3& up) {
    if (Length(direction) > MIN_LENGTH) SetRotation(LookRotation(direction, up));
}

Mat4 Transform::WorldToLocal() const {
    const glm::mat3 axes(LocalToWorld());
    // Rejects a determinant that is zero, subnormal, infinite or not a number, before the inverse
    // would divide by it.
    if (!std::isnormal(glm::determinant(axes))) return Mat4(0);
    const glm::mat3 inverse = glm::inverse(axes);
    Mat4 result(inverse);
    // Undoes the translation in local units. With scale 2 and position (4, 0, 0) it is -2 on x, so
    // the world point (6, 0, 0) maps to 3 - 2 = 1.
    result[3] = Vec4(inverse * -Position(), 1);
    return result;
}

void Transform::MarkMoved() {
    if (std::exchange(_stale, true)) return;
    for (const auto& child : GetSceneObject()._children) child->_transform->MarkMoved();
}

void Transform::Recompute() const {
    _localToWorld = ComposeMatrix(position, rotation, scale);
    _worldRotation = rotation;
    if (const SceneObject* parent = GetSceneObject()._parent) {
        // `LocalToWorld` refreshes the parent, which is why the next line may read
        // `_worldRotation` directly. It also means no transform becomes fresh under a stale
        // parent, as `MarkMoved` requires when it stops early.
        _localToWorld = parent->_transform->LocalToWorld() * _localToWorld;
        _worldRotation = parent->_transform->_worldRotation * rotation;
    }
    _stale = false;
    ++_poseVersion;
}

Ref<Transform> Transform::Parent() const {
    const SceneObject* parent = GetSceneObject()._parent;
    return parent ? parent->_transform : nullptr;
}

Transform& Transform::Root() { return Parent() ? Parent()->Root() : *this; }

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    SceneObject& object = GetSceneObject();
    SceneObject* newParent = parent ? &parent->GetSceneObject() : nullptr;
    if (newParent == object._parent || object._dying) return;
    // Also catches the object itself as parent. It must come before the object is taken out, or
    // the tree could end up owning itself in a loop.
    if (parent && parent->IsChildOf(*this)) throw ArgumentError(object.Path() + " cannot hang under itself");
    const Ref<Scene> scene = object.GetScene();
    if (!scene || (newParent && !newParent->GetScene())) throw InvalidOperationError("A template cannot be rearranged");

    // The world pose has to be read now, since it depends on the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    World::Insert(World::Extract(object), newParent, scene.Get());
    if (keep == Keep::WORLD_POSE) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent of 2 becomes a local 3. On an axis where the parent's
        // scale is zero, the local scale stays as it was.
        SetLocalScale(parent ? Divide(worldScale, parent->WorldScale(), scale) : worldScale);
    }
    // The new ancestors may differ in activity from the old ones.
    World::Current().RefreshActivity(object);
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError(Path() + " has no child " + std::to_string(index));
    return *GetSceneObject()._children[index]->_transform;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const SceneObject* found = &GetSceneObject();
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // "Body/Arm" loses 5 characters and leaves "Arm"; the `min` then stops the last step from
        // removing more than is left. An empty path finds the object itself, and ".." at a root
        // finds nothing.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            found = found->_parent;
        } else {
            const auto child = std::ranges::find_if(found->_children, [&](auto& each) { return each->_name == step; });
            found = child == found->_children.end() ? nullptr : child->get();
        }
    }
    return found ? found->_transform : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const SceneObject& object = GetSceneObject();
    // An object with neither parent nor scene has no list of siblings to look in.
    if (!object._parent && !object._scene) return 0;
    const auto& siblings = object._parent ? object._parent->_children : object._scene->_roots;
    return static_cast<int>(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

}  // namespace engine
