#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// One texture on the device that holds every texture of the draw lists, with alpha multiplied in. A texture that is
/// drawn small is kept at a smaller size, which spares the rasteriser a choice of level for every pixel.
class SpriteAtlas {
public:
    SpriteAtlas();

    /// Where the texture lies, as fractions of the atlas, after up to `halvings` halvings of its size. No texture is
    /// a white one. Nothing when the atlas is full.
    std::optional<Rect> Locate(const Ref<Texture>& texture, int halvings);
    void Clear();
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture); }

private:
    struct Entry {
        PixelRect place;
        std::uint32_t version = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<PixelRect> Allocate(const glm::ivec2& size);
    void Write(const PixelRect& place, const Pixmap& pixels, const PixelRect& area) const;

    TextureName _texture;
    glm::ivec2 _size;
    std::map<std::pair<Ref<Texture>, int>, Entry> _entries;
    std::vector<Shelf> _shelves;
};

}  // namespace engine::gl
