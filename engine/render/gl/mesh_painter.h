#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/render_queue.h"

namespace engine::gl {

/// Draws the meshes and the shadows of a render queue.
class MeshPainter {
public:
    explicit MeshPainter(Device& device);

    void Draw(const RenderQueue& queue);
    /// Frees the copies of meshes and poses that are gone.
    void Sweep();

private:
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);

        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        /// Where each bone's indices start, and then where they all end.
        std::vector<std::size_t> boneStarts;
        /// Where each of the mesh's pieces starts among the indices, and one more for the end.
        std::vector<std::size_t> pieceStarts;
    };

    void SetLighting(const RenderQueue& queue);
    void UseSurface(const RenderQueue::Surface& surface, Pass pass);
    void BindPoses(const Ref<BakedAnimation>& animation);
    void DrawBatch(const RenderQueue::Batch& batch, std::size_t firstInstance);
    void DrawShadows(const RenderQueue& queue);

    Device& _device;
    std::map<Ref<Mesh>, MeshCopy> _meshes;
    std::map<Ref<BakedAnimation>, TextureName> _poses;
    std::vector<RenderQueue::Instance> _instances;
    Buffer _instanceBuffer;
    VertexArray _shadowLayout;
    Buffer _shadowBuffer;
};

}  // namespace engine::gl
