/*
 * Keeps the blitter and the canvas event in the engine's slot for this state, and sends each blit
 * to the blitter or, when none is set, to a resize in memory.
 */
#include "engine/render/graphics.h"

#include "engine/engine.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct GraphicsState {
    Event<CanvasQueue&> collectingCanvases;
    Ref<Graphics::Blitter> blitter;
};

}  // namespace

void Graphics::SetBlitter(const Ref<Blitter>& blitter) { Engine::Slot<GraphicsState>().blitter = blitter; }

Event<CanvasQueue&>& Graphics::CollectingCanvases() { return Engine::Slot<GraphicsState>().collectingCanvases; }

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material) {
    // Two unset refs are equal and end here as well; past this line both have to be set.
    if (source == destination) throw ArgumentError("A texture cannot be drawn into itself");
    if (const Ref<Blitter> blitter = Engine::Slot<GraphicsState>().blitter) {
        blitter->Blit(*source, *destination, material.Get());
    } else {
        destination->SetPixels(source->Pixels().Resized(destination->Width(), destination->Height()));
    }
}

}  // namespace engine
