#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a mesh whose bones follow the scene objects of the same paths below it, so that an animator can move them.
/// It makes those that are missing, and puts all of them in the pose of rest.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    void Submit(RenderQueue& queue) override;

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Transform>> _bones;
};

}  // namespace engine
