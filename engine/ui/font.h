#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

/// A character, rasterised.
struct Glyph {
    /// Unset for one that leaves no ink.
    Ref<Texture> texture;
    Rect uv;
    /// In pixels from the pen.
    Rect box;
};

/// The game's typeface, with a fallback for the characters it lacks. Lengths are in ems unless they say pixels.
class Font {
public:
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float CAP_HEIGHT = 0.7f;
    /// Larger text is stretched from this size.
    static constexpr float MAX_PIXEL_SIZE = 256;

    Font();
    ~Font();

    static Font& Get();

    /// Throws `Error` when no font is installed.
    float Advance(char32_t character);
    /// With an outline, it is the character's silhouette grown by that much. Good until `BeginFrame`.
    const Glyph& Rasterize(char32_t character, float pixelSize, float outline);
    /// Forgets the glyphs when they have come to fill too many textures, as after a long resize of the window.
    void BeginFrame();

private:
    class Faces;
    class Atlas;

    Faces& GetFaces();

    std::unique_ptr<Faces> _faces;
    std::unique_ptr<Atlas> _atlas;
};

}  // namespace engine
