/*
 * Cuts a rectangle out of a texture, or paints a picture of its own when there is none. Loading
 * checks the fields and settles the rectangle, which later fixes the size of the painted canvas.
 * The painting waits for the first GetTexture, and Uv goes through that too.
 */
#include "engine/render/sprite.h"

#include "engine/content/content.h"
#include "engine/render/mesh.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Name("Sprite")
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit, Above{0, "a sprite of no pixels per unit has no size"})
        .Field("size", &Sprite::size)
        .Field("shapes", &Sprite::shapes)
        .Field("picture", &Sprite::picture);
}

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, const Rect& area, const Vec2& pivot) {
    if (!texture) throw ArgumentNullError("texture");
    const Ref<Sprite> sprite = Content::Create<Sprite>(texture->Name());
    sprite->texture = texture;
    sprite->rect = area;
    sprite->pivot = pivot;
    return sprite;
}

void Sprite::OnLoaded() {
    if (pixelsPerUnit <= 0) throw FormatError("pixelsPerUnit: must be above 0");
    if (texture) {
        // A rectangle left at its default means the whole texture.
        if (rect == Rect()) rect = Rect::FromMinMax({}, texture->Size());
        return;
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 2048) throw FormatError("size: must be 1 to 2048");
    if (picture && !picture->mesh) throw FormatError("picture: needs a mesh");
    for (const VectorShape& shape : shapes) shape.Validate();
    rect = Rect::FromMinMax({}, glm::round(size));
}

Ref<Texture> Sprite::GetTexture() {
    // The painted result is stored in the same field, so later calls do not paint again. The
    // shapes go first and the picture over them.
    if (!texture.WasSet()) {
        Pixmap canvas(RoundToInt(rect.width), RoundToInt(rect.height));
        Paint(canvas, shapes);
        if (picture) Paint(canvas, *picture);
        texture = Texture::Create(std::move(canvas));
        texture->SetName(Name());
    }
    return texture;
}

Rect Sprite::Uv() {
    const Ref<Texture> pixels = GetTexture();
    if (!pixels) return {0, 0, 1, 1};
    // At least 1 each way, so that an empty texture does not divide by zero. In a texture of 256
    // by 128, a rectangle from (64, 0) to (128, 64) becomes (0.25, 0) to (0.5, 0.5).
    const Vec2 whole = glm::max(pixels->Size(), Vec2(1));
    return Rect::FromMinMax(rect.Min() / whole, rect.Max() / whole);
}

}  // namespace engine
