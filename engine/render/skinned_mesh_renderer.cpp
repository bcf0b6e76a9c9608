/*
 * Ties each bone of a mesh to a transform below the renderer, then submits the mesh once for each
 * active bone. OnCreated fills the list of joints in the order of the mesh's bones, and Submit
 * relies on that shared index.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    // Its bones must exist by the time an animator looks for them.
    type.Name("SkinnedMeshRenderer").Base<MeshRenderer>().ExecutionOrder(-10000);
}

void SkinnedMeshRenderer::OnCreated() {
    Require(mesh, "mesh");
    _bones = {GetTransform()};
    // Bone 0 is the renderer's own transform, so the mesh needs at least one bone. A parent must
    // come before its children, as its joint is looked up here while the list still grows.
    for (const Mesh::Bone& bone : std::span(mesh->Bones()).subspan(1)) {
        const Ref<Transform> parent = _bones[bone.parent];
        // The last part of the path: "a/b" gives "b". Without a slash, rfind gives npos, which
        // wraps to 0 when 1 is added and keeps the whole path.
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
