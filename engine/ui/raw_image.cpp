/*
 * Paints the whole rectangle with one brush, in which `uvRect` picks the part of the texture and
 * the graphic's colour tints it.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Name("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(Painter& painter, const Rect& rect) const { painter.Fill(rect, {texture, uvRect, GetColor()}); }

}  // namespace engine
