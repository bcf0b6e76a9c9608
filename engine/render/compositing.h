#pragma once

#include "engine/render/pixmap.h"

namespace engine {

/// Lays a colour over a pixel. Both have straight alpha.
inline void PaintOver(Pixmap::Pixel& pixel, const Color& color) {
    if (color.a <= 0) return;
    const float kept = pixel.a / 255.0f * (1 - color.a);
    const float alpha = color.a + kept;
    const Vec3 mixed = (Vec3(color.ToVec4()) * color.a + Vec3(pixel) / 255.0f * kept) / alpha;
    pixel = Color{mixed.r, mixed.g, mixed.b, alpha}.ToBytes();
}

}  // namespace engine
