/*
 * Packs textures into one large texture, in rows called shelves. `Locate` gives each pair of
 * texture and halvings a place of its own, rewrites the pixels when the version has changed, and
 * returns the place as fractions. Places are never freed one by one; only `Clear` empties the
 * atlas, after which earlier results no longer hold.
 */
#include "engine/render/gl/sprite_atlas.h"

#include "engine/render/gl/upload.h"

namespace engine::gl {
namespace {

/// Around each texture its edge is repeated, so that filtering never picks up a neighbour.
constexpr int MARGIN = 1;
/// From this size on a texture is taken for a sheet, such as one of glyphs, whose cells would bleed when it is shrunk.
constexpr int SHEET_SIDE = 512;

}  // namespace

SpriteAtlas::SpriteAtlas() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    _size = glm::min(glm::ivec2(4096, 2560), largest);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    SetSampling(GL_LINEAR);
}

std::optional<Rect> SpriteAtlas::Locate(const Ref<Texture>& texture, int halvings) {
    const glm::ivec2 full = texture ? glm::max(glm::ivec2(texture->Size()), 1) : glm::ivec2(1);
    if (!texture || std::min(full.x, full.y) >= SHEET_SIDE) halvings = 0;
    while (glm::any(glm::greaterThan((full >> halvings) + 2 * MARGIN, _size))) ++halvings;
    // Halving a thin texture can reach 0, so 300 by 20 after 5 halvings becomes 9 by 1.
    const glm::ivec2 size = glm::max(full >> halvings, 1);

    Entry& entry = _entries[{texture, halvings}];
    // A texture whose size has changed moves to a new place, and the new entry's version of 0 asks
    // for a full write.
    if (entry.place.width != size.x || entry.place.height != size.y) {
        const std::optional<PixelRect> place = Allocate(size);
        if (!place) return {};
        entry = {*place};
    }
    if (const std::uint32_t version = texture ? texture->Version() : 1; entry.version != version) {
        const PixelRect whole{0, 0, size.x, size.y};
        if (!texture) {
            Write(entry.place, Pixmap(1, 1, Color::White()), whole);
        } else if (glm::ivec2(texture->Size()) == size) {
            Write(entry.place, texture->Pixels(), entry.version > 0 ? texture->ChangedSince(entry.version) : whole);
        } else {
            Write(entry.place, texture->Pixels().Resized(size.x, size.y), whole);
        }
        entry.version = version;
    }
    const Vec2 corner(entry.place.x, entry.place.y);
    return Rect::FromMinMax(corner / Vec2(_size), (corner + Vec2(size)) / Vec2(_size));
}

void SpriteAtlas::Clear() {
    _entries.clear();
    _shelves.clear();
}

std::optional<PixelRect> SpriteAtlas::Allocate(const glm::ivec2& size) {
    const glm::ivec2 padded = size + 2 * MARGIN;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) {
        // A shelf must be less than twice as high as the padded texture: one of 32 rows is padded
        // to 34 and takes shelves of 34 to 67.
        return padded.y <= each.height && padded.y * 2 > each.height && each.used + padded.x <= _size.x;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + padded.y > _size.y) return {};
        shelf = _shelves.insert(shelf, {top, padded.y});
    }
    const int x = std::exchange(shelf->used, shelf->used + padded.x);
    return PixelRect{x + MARGIN, shelf->y + MARGIN, size.x, size.y};
}

void SpriteAtlas::Write(const PixelRect& place, const Pixmap& pixels, const PixelRect& area) const {
    Pixmap patch(area.width + 2 * MARGIN, area.height + 2 * MARGIN);
    for (int y = 0; y < patch.Height(); ++y) {
        // Reads past the texture's edge repeat its last pixel, while the margin around a changed
        // area inside it takes the real neighbours.
        const int row = Clamp(area.y + y - MARGIN, 0, pixels.Height() - 1);
        for (int x = 0; x < patch.Width(); ++x) {
            const glm::ivec4 pixel = pixels.At(Clamp(area.x + x - MARGIN, 0, pixels.Width() - 1), row);
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101.
            patch.At(x, y) = Pixmap::Pixel((glm::ivec3(pixel) * pixel.a + 127) / 255, pixel.a);
        }
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x + area.x - MARGIN, place.y + area.y - MARGIN, patch.Width(),
                    patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE, patch.Data().data());
}

}  // namespace engine::gl
