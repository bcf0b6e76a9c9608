#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// A tinted texture, or a part of one; without a texture, a plain rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(const Ref<Texture>& value) { texture = value; }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
