#include "engine/render/renderer.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"

namespace engine {
namespace {

struct ActiveRenderers {
    std::vector<Ref<Renderer>> list;
};

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Name("Renderer")
        .Field("materials", &Renderer::materials)
        .Field("properties", &Renderer::properties)
        .Property("color", &Renderer::GetColor, &Renderer::SetColor);
}

std::span<const Ref<Renderer>> Renderer::All() { return Engine::Slot<ActiveRenderers>().list; }

void Renderer::SetMaterial(const Ref<Material>& material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = material;
}

Ref<Material> Renderer::OwnMaterial() {
    const Ref<Material> shared = SharedMaterial();
    if (_ownMaterial && shared == _ownMaterial) return _ownMaterial;
    _ownMaterial = shared ? shared->Clone() : Material::Create();
    // Not before then: an effect may have put an earlier copy aside, to restore it later.
    AtDestruction([copy = _ownMaterial] { Content::Release(copy); });
    SetMaterial(_ownMaterial);
    return _ownMaterial;
}

Color Renderer::GetColor() const {
    const Ref<Material> material = SharedMaterial();
    return material && !properties.HasProperty(COLOR_PROPERTY) ? material->GetColor() : properties.GetColor();
}

void Renderer::OnActivated() {
    auto& list = Engine::Slot<ActiveRenderers>().list;
    _listIndex = list.size();
    list.emplace_back(this);
}

void Renderer::OnDeactivated() {
    auto& list = Engine::Slot<ActiveRenderers>().list;
    list.back()->_listIndex = _listIndex;
    list[_listIndex] = list.back();
    list.pop_back();
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Name("MeshRenderer")
        .Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("shadow", &MeshRenderer::shadow);
}

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

bool MeshRenderer::Cull(RenderQueue& queue, float reach) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    if (shadow > 0) queue.AddShadow(toWorld[3], shadow * Length(Vec3(toWorld[0])));
    Bounds bounds = GetBounds();
    if (bounds.size == Vec3(0)) return true;
    bounds.size += reach * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    return !queue.Sees(bounds);
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (Cull(queue, 0)) return;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    if (mesh->PieceBounds().empty()) return queue.AddMesh(mesh, toWorld, queue.LookOf(*this));
    const RenderQueue::Look look = queue.LookOf(*this);
    for (std::size_t piece = 0; piece < mesh->PieceBounds().size(); ++piece) {
        if (!queue.Sees(mesh->PieceBounds()[piece].Transformed(toWorld))) continue;
        queue.AddMesh(mesh, toWorld, look, RenderQueue::ALL_BONES, static_cast<int>(piece));
    }
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    // Its bones must exist by the time an animator looks for them.
    type.Name("SkinnedMeshRenderer").Base<MeshRenderer>().ExecutionOrder(-10000);
}

void SkinnedMeshRenderer::OnCreated() {
    Require(mesh, "mesh");
    _bones = {GetTransform()};
    for (const Mesh::Bone& bone : std::span(mesh->Bones()).subspan(1)) {
        const Ref<Transform> parent = _bones[bone.parent];
        const std::string name = bone.path.substr(bone.path.rfind('/') + 1);
        Ref<Transform> joint = parent->Find(name);
        if (!joint) joint = SceneObject::Create(name, parent)->GetTransform();
        joint->SetLocalPosition(bone.position);
        joint->SetLocalRotation(bone.rotation);
        joint->SetLocalScale(bone.scale);
        _bones.push_back(joint);
    }
}

void SkinnedMeshRenderer::Submit(RenderQueue& queue) {
    if (Cull(queue, 1)) return;
    const RenderQueue::Look look = queue.LookOf(*this);
    for (std::size_t i = 0; i < std::min(_bones.size(), mesh->Bones().size()); ++i) {
        if (!_bones[i] || !_bones[i]->GetSceneObject().IsActiveInHierarchy()) continue;
        queue.AddMesh(mesh, _bones[i]->LocalToWorld() * mesh->Bones()[i].inverseRest, look, static_cast<int>(i));
    }
}

}  // namespace engine
