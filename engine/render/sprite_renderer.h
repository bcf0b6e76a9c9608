#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Draws a sprite in the x and y of its scene object, in the renderer's main colour.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Submit(RenderQueue& queue) override;

    Ref<Sprite> sprite;
    /// It faces the camera, whatever its rotation.
    bool billboard = false;
    bool additive = false;
};

}  // namespace engine
