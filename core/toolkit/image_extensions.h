#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/toolkit/transform_utils.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace core {

/// Copies, cuts and converts textures. An unset texture or sprite gives an unset result. What is made here belongs to
/// the content library until `Content::Release`.
struct ImageExtensions {
    static constexpr Vec2 PIVOT{0.5f, 0.5f};

    /// The sprite's own texture if the sprite covers it, and otherwise a cut-out; unset if it lies outside.
    /// No texture of ours is compressed, so `canDecompress` changes nothing.
    static Ref<Texture> GetSpecificTexture(const Ref<Sprite>& sprite, bool canDecompress = false);

    // Each makes a copy.
    static Ref<Texture> DecompressTexture2D(const Ref<Texture>& texture);
    static Ref<Texture> DecompressTexture2D(const Ref<Texture>& texture, const Rect& area);
    static Ref<Texture> DecompressTexture2D(const Ref<Sprite>& sprite);
    static Ref<Texture> DecompressFullTexture2D(const Ref<Sprite>& sprite);
    static Ref<Texture> GetTexture2D(const Ref<RenderTexture>& target) { return DecompressTexture2D(target); }
    /// With the colours multiplied, and the opacity as it was.
    static Ref<Texture> Colorize(const Ref<Texture>& texture, const Color& color);

    /// As a PNG. Throws for a texture without pixels.
    static std::vector<std::uint8_t> GetBytes(const Ref<Texture>& texture);
    /// Bytes that are no picture give a blank texture of 2 by 2.
    static Ref<Texture> LoadTexture(std::span<const std::uint8_t> bytes);

    /// Resizes the texture itself, keeping its aspect.
    static Ref<Texture> Rescale(const Ref<Texture>& texture, int width, int height, RESCALE_MODE mode);
    /// The same to the sprite's texture, giving a new sprite of that size, as far as the texture reaches.
    static Ref<Sprite> Rescale(const Ref<Sprite>& sprite, int width, int height, RESCALE_MODE mode);
};

}  // namespace core
