/*
 * Puts a mesh into the render queue when it can be seen. Submit relies on Cull for the shadow and
 * the view test of the whole, then tests each piece of a divided mesh by itself.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"

namespace engine {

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
    // Queued before any early return. The matrix's first column gives the scale: a shadow of 0.5
    // on an object scaled by 2 has a radius of 1.
    if (shadow > 0) queue.AddShadow(toWorld[3], shadow * Length(Vec3(toWorld[0])));
    Bounds bounds = GetBounds();
    if (bounds.size == Vec3(0)) return true;
    // The largest side sets the margin for all three axes: a size of 1 x 2 x 1 with a reach of 0.5
    // becomes 2 x 3 x 2.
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

}  // namespace engine
