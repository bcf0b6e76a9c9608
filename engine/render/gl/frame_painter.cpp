/*
 * Draws a frame with OpenGL: first the cameras of each target texture, then those of the screen,
 * then the screen's canvases. For each target, DrawCameras builds a picture in a pair of scratch
 * textures, Cover copies it over with smoothed edges, and DrawCanvases queues the world's canvases
 * on top. Sprites wait in a batch, so they must be flushed before the render target or the depth
 * test changes.
 */
#include "engine/render/gl/frame_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/system/screen.h"
#include "engine/system/time.h"

namespace engine::gl {
namespace {

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramePainter::FramePainter() {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    Graphics::SetBlitter(this);
}

FrameStatistics FramePainter::Draw(const Ref<RenderTexture>& screen) {
    std::erase_if(_textureScratch, [](const auto& entry) { return !entry.first; });
    _device.textures.Sweep();
    _meshes.Sweep();
    _device.statistics = {};
    _device.uniforms.SetFloat("uTime", static_cast<float>(Time::Now()));
    _canvases.Clear();
    Graphics::CollectingCanvases().InvokeGuarded("Collecting canvases", _canvases);

    std::vector<Ref<Camera>> onScreen;
    std::map<Ref<RenderTexture>, std::vector<Ref<Camera>>> intoTextures;
    for (const Ref<Camera>& camera : Camera::All()) {
        (camera->targetTexture ? intoTextures[camera->targetTexture] : onScreen).push_back(camera);
    }
    // Textures come first, so that the screen's cameras can show this frame's picture of them.
    for (const auto& [target, cameras] : intoTextures) DrawTarget(target, cameras, _textureScratch[target]);
    DrawTarget(screen, onScreen, _screenScratch);
    DrawCanvases(nullptr, Screen::Size());
    // DrawCanvases only queues, so what still waits is painted here.
    _sprites.Flush();
    return _device.statistics;
}

void FramePainter::DrawTarget(const Ref<RenderTexture>& target, Cameras cameras, TargetPair& scratch) {
    // The canvases of the target before are still waiting, in case those of the screen can join them.
    _sprites.Flush();
    const Vec2 size = target ? target->Size() : Screen::Size();
    _device.uniforms.SetVector("uScreenSize", size);
    const Ref<RenderTexture> world = DrawCameras(cameras, scratch);

    if (target) {
        _device.textures.BindTarget(*target, false);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }
    if (world) {
        Cover(Pass::SMOOTH_EDGES, *world, nullptr);
    } else {
        ClearTo(Color::Black());
    }
    for (const Ref<Camera>& camera : cameras) DrawCanvases(&*camera, size);
}

Ref<RenderTexture> FramePainter::DrawCameras(Cameras cameras, TargetPair& scratch) {
    Ref<RenderTexture> picture;
    std::size_t current = 0;
    for (const Ref<Camera>& camera : cameras) {
        const bool first = !picture;
        // Cameras of one target share its PixelSize, so a later camera goes on painting over the
        // picture of those before.
        picture = scratch[current].Sized(camera->PixelSize());
        _device.textures.BindTarget(*picture, true);
        if (first) ClearTo(camera->backgroundColor);
        DrawWorld(*camera);

        camera->GetSceneObject().Notify<IScreenEffect>([&](IScreenEffect& effect) {
            // An effect reads one texture of the pair and writes the other. Two effects go from 0
            // to 1 and back to 0, and current names the one with the latest picture.
            const Ref<RenderTexture> result = scratch[1 - current].Sized(picture->Size());
            effect.OnRenderImage(picture, result);
            picture = result;
            current = 1 - current;
        });
    }
    return picture;
}

void FramePainter::DrawWorld(const Camera& camera) {
    _queue.Gather(camera);
    glEnable(GL_DEPTH_TEST);
    // glClear leaves the depth buffer alone while the depth mask is off, so the mask comes first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    _meshes.Draw(_queue);
    _sprites.Add(_queue.Sprites(), _queue.ViewProjection(), camera.PixelSize());
    // Painted while the depth test is still on, so that nearer models can hide sprites.
    _sprites.Flush();
    glDisable(GL_DEPTH_TEST);
}

void FramePainter::DrawCanvases(const Camera* camera, const Vec2& size) {
    struct Shown {
        std::pair<int, float> rank;
        const DrawList* list;
        Mat4 toClip;
    };
    const Mat4 projection = camera ? camera->ViewProjection() : glm::ortho(0.0f, size.x, 0.0f, size.y);
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < _canvases.Count(); ++i) {
        const CanvasQueue::Canvas& canvas = _canvases[i];
        // Without a camera this takes the canvases of the screen; with one, those in the world on
        // a layer it sees.
        if (camera ? !canvas.toWorld || !camera->cullingMask.Contains(canvas.layer) : canvas.toWorld.has_value())
            continue;
        Mat4 toClip = projection * canvas.toWorld.value_or(Mat4(1));
        // On the screen, no depth may clip a widget away.
        if (!camera) toClip[2].z = 0;
        // toClip[3] is where the canvas's origin lands. Its z grows with distance, so the minus
        // puts the farther first among equal orders. On the screen it is the same for all, and the
        // stable sort keeps the order they were begun.
        shown.push_back({{canvas.order, -toClip[3].z}, &canvas.list, toClip});
    }
    std::ranges::stable_sort(shown, {}, &Shown::rank);
    for (const Shown& canvas : shown) _sprites.Add(*canvas.list, canvas.toClip, size);
}

void FramePainter::Blit(Texture& source, RenderTexture& destination, const Material* material) {
    _device.textures.BindTarget(destination, false);
    _device.uniforms.SetVector("uScreenSize", destination.Size());
    Cover(Pass::BLIT, source, material);
}

void FramePainter::Cover(Pass pass, Texture& source, const Material* material) {
    // A copy, so that setting the source does not change the material.
    PropertyBlock properties = material ? static_cast<const PropertyBlock&>(*material) : PropertyBlock();
    properties.SetTexture(MAIN_TEXTURE_PROPERTY, source);
    _device.Use(pass, material ? material->shader : nullptr, properties);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // It brings no vertex data: the vertex shader has to place the three corners by their index.
    glBindVertexArray(_noInputs);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _device.CountDrawCall(1);
}

}  // namespace engine::gl
