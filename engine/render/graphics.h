#pragma once

#include "engine/render/canvas_queue.h"
#include "engine/scene/event.h"

namespace engine {

class Material;
class RenderTexture;

/// What the last drawn frame cost.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The way into drawing for what is no renderer. All of it works without a display.
class Graphics {
public:
    class Blitter {
    public:
        virtual ~Blitter() = default;
        virtual void Blit(Texture& source, RenderTexture& destination, const Material* material) = 0;
    };
    static void SetBlitter(const Ref<Blitter>& blitter);

    /// Raised once in each frame that is drawn, and never without a display.
    static Event<CanvasQueue&>& CollectingCanvases();

    /// Stretches `source` over `destination` through the material, which sees it as "_MainTex". Without a display
    /// the material has no effect.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                     const Ref<Material>& material = {});
};

}  // namespace engine
