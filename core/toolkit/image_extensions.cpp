/*
 * Makes textures from other textures or from sprites by reading their pixels, changing them and
 * creating a new texture. The sprite overloads resolve the sprite to its texture and area, then
 * hand over to the texture ones. `Rescale` differs in that it changes the texture it is given.
 */
#include "core/toolkit/image_extensions.h"

#include "core/toolkit/value_extension.h"

namespace core {

Ref<Texture> ImageExtensions::GetSpecificTexture(const Ref<Sprite>& sprite, bool) {
    const Ref<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    // Equal sizes mean that the sprite covers the whole texture, so no copy is made and the caller
    // shares the original.
    if (!texture || sprite->Size() == texture->Size()) return texture;
    try {
        return DecompressTexture2D(sprite);
    } catch (const ArgumentError&) {
        return {};
    }
}

Ref<Texture> ImageExtensions::DecompressTexture2D(const Ref<Texture>& texture) {
    return texture ? Texture::Create(texture->Pixels()) : nullptr;
}

Ref<Texture> ImageExtensions::DecompressTexture2D(const Ref<Texture>& texture, const Rect& area) {
    if (!texture) return {};
    // Fractions are cut off, not rounded: an x of 10.7 starts at pixel 10.
    return Texture::Create(texture->Pixels().Cropped(
        {TruncateToInt(area.x), TruncateToInt(area.y), TruncateToInt(area.width), TruncateToInt(area.height)}));
}

Ref<Texture> ImageExtensions::DecompressTexture2D(const Ref<Sprite>& sprite) {
    return sprite ? DecompressTexture2D(sprite->GetTexture(), sprite->GetRect()) : nullptr;
}

Ref<Texture> ImageExtensions::DecompressFullTexture2D(const Ref<Sprite>& sprite) {
    return sprite ? DecompressTexture2D(sprite->GetTexture()) : nullptr;
}

Ref<Texture> ImageExtensions::Colorize(const Ref<Texture>& texture, const Color& color) {
    if (!texture) return {};
    Pixmap pixels = texture->Pixels();
    for (Pixmap::Pixel& pixel : pixels.Data()) {
        // An alpha of 1 in the factor leaves the pixel's own alpha unchanged.
        pixel = (Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a) * color.WithAlpha(1)).ToBytes();
    }
    return Texture::Create(std::move(pixels));
}

std::vector<std::uint8_t> ImageExtensions::GetBytes(const Ref<Texture>& texture) {
    std::vector<std::uint8_t> png = texture->EncodePng();
    if (png.empty()) throw Error("Problem with image. Go to the Console to get details.");
    return png;
}

Ref<Texture> ImageExtensions::LoadTexture(std::span<const std::uint8_t> bytes) {
    return bytes.empty() ? nullptr : ValueExtension::ToTexture(bytes, 2, 2);
}

Ref<Texture> ImageExtensions::Rescale(const Ref<Texture>& texture, int width, int height, RESCALE_MODE mode) {
    if (!texture) return {};
    const Vec2 size = texture->Size() * RescaleFactor(texture->Size(), Vec2(width, height), mode);
    // Whoever else uses this texture sees the new size too.
    texture->SetPixels(texture->Pixels().Resized(RoundToInt(size.x), RoundToInt(size.y)));
    return texture;
}

Ref<Sprite> ImageExtensions::Rescale(const Ref<Sprite>& sprite, int width, int height, RESCALE_MODE mode) {
    if (!sprite) return {};
    // Resizes the whole texture, not just the sprite's area.
    const Ref<Texture> texture = Rescale(sprite->GetTexture(), width, height, mode);
    // The smaller size counts on each axis: asking for 100 by 100 of a texture that became 100 by
    // 50 gives a sprite of 100 by 50.
    return Sprite::Create(texture, Rect::FromMinMax(Vec2(0), glm::min(Vec2(width, height), texture->Size())), PIVOT);
}

}  // namespace core
