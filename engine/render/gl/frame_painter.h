#pragma once

#include <array>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/canvas_queue.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/sprite_painter.h"

namespace engine::gl {

/// Draws a whole frame with the current context: each camera and its effects, smoothed edges, then the canvases.
class FramePainter : public Object, public Graphics::Blitter {
public:
    FramePainter();

    /// Into `screen`, or else into the context's own surface, which has the size of `Screen`.
    FrameStatistics Draw(const Ref<RenderTexture>& screen = {});
    void Blit(Texture& source, RenderTexture& destination, const Material* material) override;

private:
    using Cameras = std::span<const Ref<Camera>>;
    /// An effect reads one and writes the other.
    using TargetPair = std::array<ScratchTarget, 2>;

    void DrawTarget(const Ref<RenderTexture>& target, Cameras cameras, TargetPair& scratch);
    Ref<RenderTexture> DrawCameras(Cameras cameras, TargetPair& scratch);
    void DrawWorld(const Camera& camera);
    void DrawCanvases(const Camera* camera, const Vec2& size);
    void Cover(Pass pass, Texture& source, const Material* material);

    Device _device;
    MeshPainter _meshes{_device};
    SpritePainter _sprites{_device};
    VertexArray _noInputs;
    RenderQueue _queue;
    CanvasQueue _canvases;
    TargetPair _screenScratch;
    std::map<Ref<RenderTexture>, TargetPair> _textureScratch;
};

}  // namespace engine::gl
