#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Ref<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(const Ref<Mesh>& value) { mesh = value; }
    /// In the world, with the bones at rest.
    Bounds GetBounds() const;

    void Submit(RenderQueue& queue) override;

    /// The radius of the blob shadow on the ground below it; 0 for none.
    float shadow = 0;

protected:
    /// True when the mesh is out of view. It submits the shadow, which may not be. `reach` widens the bounds by that
    /// share of their size, for limbs that move.
    bool Cull(RenderQueue& queue, float reach) const;

    Ref<Mesh> mesh;
};

}  // namespace engine
