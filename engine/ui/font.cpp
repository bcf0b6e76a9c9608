/*
 * Turns characters into glyphs packed in shared textures. Rasterize rounds size and outline to
 * steps, looks the result up in the atlas and, on a miss, has the faces render the ink, grows it
 * if there is an outline and stores it. Faces picks the font file for a character and measures it
 * once. BeginFrame may empty the atlas, which ends the life of every glyph reference handed out
 * before.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <unordered_map>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct FontFile {
    const char* name;
    const char* installedIn;
    /// Added to the stems, so that white letters carry over a busy picture.
    float extraWeight;
};

/// In order of preference. A copy in the content's "fonts" folder wins over the installed one.
constexpr FontFile FONT_FILES[] = {
    {"Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand", 0.028f},
    {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu", 0},
};

constexpr char32_t REPLACEMENT_MARK = 0xFFFD;
constexpr float MAX_OUTLINE = 0.25f;

/// One byte of opacity to a pixel, the bottom row first.
struct Coverage {
    /// From the pen to the bottom left corner.
    glm::ivec2 corner;
    glm::ivec2 size;
    std::vector<std::uint8_t> alpha;

    std::uint8_t& At(int x, int y) { return alpha[y * size.x + x]; }
    std::uint8_t At(int x, int y) const { return alpha[y * size.x + x]; }
};

/// Grows the ink by a disc. Stamping one on each pixel of the edge, unlike stroking the curves, leaves no holes in
/// tight corners. There must be a margin wider than `radius`.
Coverage Grown(const Coverage& ink, float radius) {
    const int reach = CeilToInt(radius);
    const int side = 2 * reach + 1;
    std::vector<float> distances(side * side);
    // Distances from the disc's centre, worked out once for all stamps. A radius of 2.5 gives a
    // reach of 3 and a table of 7 * 7.
    for (int i = 0; i < side * side; ++i) distances[i] = Length(Vec2(i % side - reach, i / side - reach));

    Coverage grown = ink;
    // Staying `reach` away from the borders keeps every stamp inside the array. The neighbour
    // reads below also rely on a reach of at least 1, hence on a radius above 0.
    for (int y = reach; y < ink.size.y - reach; ++y) {
        for (int x = reach; x < ink.size.x - reach; ++x) {
            if (ink.At(x, y) == 0) continue;
            // A pixel whose four neighbours are full lies inside the ink, where the stamps of the
            // edge pixels do the work.
            if (std::min({ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1), ink.At(x, y + 1)}) == 255) continue;
            // A faint edge pixel pushes less far than a full one. With radius 2 and full ink the
            // extent is 3: full cover up to distance 2, half at 2.5, none from 3.
            const float extent = radius + ink.At(x, y) / 255.0f;
            for (int row = 0; row < side; ++row) {
                std::uint8_t* pixels = &grown.At(x - reach, y - reach + row);
                for (int column = 0; column < side; ++column) {
                    const float cover = Clamp01(extent - distances[row * side + column]);
                    pixels[column] = std::max(pixels[column], static_cast<std::uint8_t>(cover * 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

class Font::Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("Cannot start the font library");
        // Handed over at once, so that a throw further down still releases the library.
        _library.reset(library);
        for (const FontFile& file : FONT_FILES) {
            const std::filesystem::path path = Content::FindFile(std::string("fonts/") + file.name)
                                                   .value_or(std::filesystem::path(file.installedIn) / file.name);
            FT_Face face = nullptr;
            // A file that will not open is skipped; only having no face at all is an error.
            if (FT_New_Face(library, path.c_str(), 0, &face) == 0) _faces.push_back({face, file.extraWeight});
        }
        if (_faces.empty()) throw Error(std::string("Cannot find the font ") + FONT_FILES[0].name);
    }

    float Advance(char32_t character) { return Find(character).advance; }

    /// With `margin` empty pixels all round; empty itself for a blank.
    Coverage Render(char32_t character, float pixelSize, int margin) {
        const Character& found = Find(character);
        const FT_Face face = found.face->handle;
        // Sizes are in 64ths of a point, and at 72 dots per inch a point is a pixel: 32 pixels
        // become 2048.
        if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * 64), 72, 72) != 0) return {};
        if (FT_Load_Glyph(face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const FT_Pos weight = RoundToInt(found.face->extraWeight * pixelSize * 64);
        FT_Outline_Embolden(&face->glyph->outline, weight);
        // Emboldening adds the weight above the baseline, so half of it is moved below to keep the
        // letter centred on its line.
        FT_Outline_Translate(&face->glyph->outline, 0, -weight / 2);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const glm::ivec2 size(bitmap.width, bitmap.rows);
        if (size.x == 0 || size.y == 0) return {};
        Coverage ink{
            glm::ivec2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y) - margin, size + 2 * margin, {}};
        ink.alpha.resize(ink.size.x * ink.size.y);
        for (int row = 0; row < size.y; ++row) {
            // The bitmap starts with its top row and Coverage with the bottom one, so the rows are
            // flipped. They are `pitch` bytes apart, which can exceed the width.
            std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x, &ink.At(margin, margin + size.y - 1 - row));
        }
        return ink;
    }

private:
    struct Face {
        FT_Face handle;
        float extraWeight;
    };
    struct Character {
        const Face* face;
        FT_UInt index;
        float advance;
    };

    const Character& Find(char32_t character) {
        const auto known = _characters.find(character);
        return known != _characters.end() ? known->second : _characters[character] = Look(character);
    }

    // Tries every face for the character before any face for the replacement mark. Index 0 means a
    // face lacks it, and glyph 0 of the first face is the last resort.
    Character Look(char32_t character) const {
        for (const char32_t candidate : {character, REPLACEMENT_MARK}) {
            for (const Face& face : _faces) {
                if (const FT_UInt index = FT_Get_Char_Index(face.handle, candidate)) return Measure(face, index);
            }
        }
        return Measure(_faces.front(), 0);
    }

    static Character Measure(const Face& face, FT_UInt index) {
        FT_Fixed units = 0;
        FT_Get_Advance(face.handle, index, FT_LOAD_NO_SCALE, &units);
        const float advance = static_cast<float>(units) / face.handle->units_per_EM;
        // An advance of 0, as combining marks have, stays 0; others widen with the stems, so 0.5
        // em becomes 0.528 with a weight of 0.028.
        return {&face, index, advance > 0 ? advance + face.extraWeight : 0};
    }

    /// It owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    // Must not change after the constructor, because each Character points into it.
    std::vector<Face> _faces;
    std::unordered_map<char32_t, Character> _characters;
};

/// Packs glyphs into textures, in shelves.
class Font::Atlas {
public:
    const Glyph* Find(std::uint64_t key) const {
        const auto found = _glyphs.find(key);
        return found == _glyphs.end() ? nullptr : &found->second;
    }

    const Glyph& Add(std::uint64_t key, const Coverage& ink) {
        // The entry is made even for a blank or oversized glyph, so the next lookup finds it and
        // does not render again. The map never moves its elements, so references last until it is
        // cleared.
        Glyph& glyph = _glyphs[key];
        if (ink.alpha.empty() || ink.size.x > SIDE || ink.size.y > SIDE) return glyph;

        Shelf& shelf = ShelfFor(ink.size);
        glyph.texture = _pages[shelf.page];
        glyph.texture->WriteAlpha({shelf.used, shelf.y, ink.size.x, ink.size.y}, ink.alpha);
        // The outermost ring of the margin stays out of the quad, so filtering never reaches a neighbour.
        const Vec2 place(shelf.used, shelf.y);
        glyph.uv = Rect::FromMinMax((place + 1.0f) / float(SIDE), (place + Vec2(ink.size) - 1.0f) / float(SIDE));
        // Leaves out the same ring as `uv`, so that one texel still covers one pixel: ink 20 wide
        // gives a quad of 18.
        glyph.box = Rect::FromMinMax(ink.corner + 1, ink.corner + ink.size - 1);
        shelf.used += ink.size.x;
        return glyph;
    }

    void StartOverIfCrowded() {
        // Pages count from 0, so this waits for the eleventh. The textures stay in `_pages` and
        // are filled again from the first.
        if (_shelves.empty() || _shelves.back().page < CROWDED_PAGES) return;
        _glyphs.clear();
        _shelves.clear();
    }

private:
    static constexpr int SIDE = 512;
    static constexpr std::size_t CROWDED_PAGES = 10;
    static constexpr int SHELF_STEP = 8;

    struct Shelf {
        std::size_t page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(const glm::ivec2& size) {
        // Rounding up lets similar heights share a shelf: 37 becomes 40 and fits shelves of 40 or
        // 48, the limit being 50.
        const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        for (Shelf& shelf : _shelves) {
            if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + size.x <= SIDE) return shelf;
        }
        // Shelves are only appended, so the last one borders the free space of the newest page.
        const Shelf last = _shelves.empty() ? Shelf() : _shelves.back();
        Shelf added{last.page, last.y + last.height, height};
        if (added.y + height > SIDE) added = {last.page + 1, 0, height};
        if (added.page == _pages.size()) _pages.push_back(Texture::CreateAlphaOnly(SIDE, SIDE));
        return _shelves.emplace_back(added);
    }

    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<Ref<Texture>> _pages;
};

Font::Font() : _atlas(std::make_unique<Atlas>()) {}

Font::~Font() = default;

Font& Font::Get() { return Engine::Slot<Font>(); }

Font::Faces& Font::GetFaces() {
    // Fonts are looked for on first use. If that throws, `_faces` stays unset and the next call
    // tries again.
    if (!_faces) _faces = std::make_unique<Faces>();
    return *_faces;
}

float Font::Advance(char32_t character) { return GetFaces().Advance(character); }

const Glyph& Font::Rasterize(char32_t character, float pixelSize, float outline) {
    constexpr float STEPS_PER_PIXEL = 8;
    const float size = Clamp(pixelSize, 1.0f, MAX_PIXEL_SIZE);
    const auto sizeSteps = static_cast<std::uint64_t>(size * STEPS_PER_PIXEL + 0.5f);
    const auto radiusSteps = static_cast<std::uint64_t>(Clamp(outline, 0.0f, MAX_OUTLINE) * sizeSteps + 0.5f);
    // Size, radius and character take 16, 16 and 32 bits. The clamps keep the steps to 2048 and
    // 512, so no part spills into another. Size 20.3 with outline 0.1 gives 162 and 16 steps,
    // rendered as 20.25 and 2 pixels.
    const std::uint64_t key = sizeSteps << 48 | radiusSteps << 32 | character;
    if (const Glyph* known = _atlas->Find(key)) return *known;

    const float radius = radiusSteps / STEPS_PER_PIXEL;
    // The margin has to exceed the radius for Grown, and Add cuts one ring off it.
    const Coverage ink = GetFaces().Render(character, sizeSteps / STEPS_PER_PIXEL, CeilToInt(radius) + 2);
    return _atlas->Add(key, radius > 0 ? Grown(ink, radius) : ink);
}

void Font::BeginFrame() { _atlas->StartOverIfCrowded(); }

}  // namespace engine
