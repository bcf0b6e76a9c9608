/*
 * Parses a string into items, breaks them into lines for a box, and paints them as glyphs and
 * sprites. Items feeds LaidOut, and the measuring methods and Paint all start from LaidOut, so
 * they agree on size and line breaks. Both keep their last result and compare its inputs on each
 * call, which is why the setters merely mark the layout dirty. Layout works in ems, multiples of
 * the font size, and is scaled to units when it is measured or painted.
 */
#include "engine/ui/text.h"

#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Each result is kept with what it was made from, so that nothing that writes a field has to know of it.
struct Text::Cache {
    // All that a layout depends on besides the items. A new input to LaidOut belongs here too, or
    // old layouts would be returned for it.
    struct Settings {
        Vec2 box;
        float fontSize;
        float minFontSize;
        float lineSpacing;
        bool wrap;

        bool operator==(const Settings&) const = default;
    };

    std::string text;
    bool richText = true;
    std::vector<TextItem> items;

    // Empty until the first layout, and again whenever the items are parsed anew.
    std::optional<Settings> settings;
    TextLayout layout;
};

Text::Text() : _cache(std::make_unique<Cache>()) {}

// Defined here because deleting the cache needs its complete type.
Text::~Text() = default;

void Text::Describe(Type<Text>& type) {
    type.Name("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize, Above{0, "a text of no size cannot be read"})
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize, Above{0, "a text of no size cannot be read"})
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("outline", &Text::outline)
        .Field("shadow", &Text::shadow)
        .Field("outlineColor", &Text::outlineColor)
        .Field("sprites", &Text::sprites)
        .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    // Setting the same text every frame costs a comparison and no new layout.
    if (value == text) return;
    text = std::move(value);
    MarkLayoutDirty();
}

void Text::SetFontSize(float value) {
    fontSize = value;
    MarkLayoutDirty();
}

void Text::SetWrap(bool value) {
    wrap = value;
    MarkLayoutDirty();
}

void Text::SetBestFit(bool value) {
    bestFit = value;
    MarkLayoutDirty();
}

void Text::SetRichText(bool value) {
    richText = value;
    MarkLayoutDirty();
}

const std::vector<TextItem>& Text::Items() const {
    if (_cache->text != text || _cache->richText != richText) {
        _cache->items = ParseText(text, richText, sprites.size());
        _cache->text = text;
        _cache->richText = richText;
        // The lines refer to items by index, so a layout of the old items must not outlive them.
        _cache->settings.reset();
    }
    return _cache->items;
}

// One layout is kept, so a call with other settings overwrites what an earlier reference shows.
// Finish with one box before asking about another.
const TextLayout& Text::LaidOut(const Vec2& box) const {
    const std::vector<TextItem>& items = Items();
    // The lower bound keeps the division by the size below from blowing up.
    const float largest = std::max(fontSize, 1e-3f);
    const float smallest = bestFit ? Clamp(minFontSize, 1e-3f, largest) : largest;
    // Without best fit the height plays no part and is stored as 0, so boxes that differ in height
    // alone share a layout.
    const Cache::Settings settings{{box.x, bestFit ? box.y : 0}, largest, smallest, lineSpacing, wrap};
    if (_cache->settings == settings) return _cache->layout;

    const auto layOut = [&](float size) {
        // The width is passed in ems: a box of 200 units at size 20 has room for 10. A box without
        // width does not wrap.
        TextLayout layout = BreakLines(items, wrap && box.x > 0 ? box.x / size : INFINITE);
        layout.fontSize = size;
        return layout;
    };
    // A single line may use the air above and below its letters.
    const auto fits = [&](const TextLayout& layout) {
        const Vec2 size = Vec2(layout.width, layout.Height(lineSpacing) - (Font::LINE_HEIGHT - 1)) * layout.fontSize;
        // A word that had to be split counts as not fitting, even if the lines do. The 0.1 leaves
        // room for rounding in the width.
        return !layout.splitsWord && size.x <= box.x + 0.1f && size.y <= box.y;
    };

    // In fixed steps, so that labels which shrink alike share their glyphs.
    constexpr float SHRINK = 0.95f;
    // From 40 the sizes tried are 38, 36.1 and so on. The smallest is taken whether it fits or
    // not, and without best fit it equals the largest, so one pass is enough.
    TextLayout layout = layOut(largest);
    while (layout.fontSize > smallest && !fits(layout)) layout = layOut(std::max(layout.fontSize * SHRINK, smallest));
    _cache->settings = settings;
    return _cache->layout = std::move(layout);
}

float Text::FittedFontSize() const { return LaidOut(GetRectTransform().Size()).fontSize; }

float Text::DrawnWidth() const {
    const TextLayout& layout = LaidOut(GetRectTransform().Size());
    return layout.width * layout.fontSize;
}

int Text::LineCount() const { return static_cast<int>(LaidOut(GetRectTransform().Size()).lines.size()); }

// The width is that of the text without wrapping at its full font size. The height follows from
// the width the label has now, so the width must be settled first.
float Text::PreferredSize(Axis axis) const {
    if (axis == HORIZONTAL) return BreakLines(Items(), INFINITE).width * fontSize;
    const TextLayout& layout = LaidOut({GetRectTransform().Size().x, INFINITE});
    return layout.Height(lineSpacing) * layout.fontSize;
}

Vec2 Text::LineOrigin(const TextLayout& layout, std::size_t line, const Rect& rect) const {
    const Vec2 used = Vec2(layout.lines[line].width, layout.Height(lineSpacing)) * layout.fontSize;
    // Each line is aligned by its own width, but all by the height of the whole block. A line of
    // 60 in a rectangle of 100 starts at 20 when centred, and one that is too wide has a negative
    // gap and spills out on both sides.
    const Vec2 gap = (rect.Size() - used) * FractionFromTopLeft(alignment);
    // Capitals and digits sit in the middle of their line.
    const float baseline = (Font::LINE_HEIGHT + Font::CAP_HEIGHT) / 2 + Font::LINE_HEIGHT * lineSpacing * line;
    return {rect.x + gap.x, rect.Max().y - gap.y - baseline * layout.fontSize};
}

// Measures along the first line, and an index past its end gives the end of that line. The index
// counts parsed items, not bytes of the text.
float Text::CaretX(int index) const {
    const Rect rect = GetRectTransform().GetRect();
    const TextLayout& layout = LaidOut(rect.Size());
    float x = LineOrigin(layout, 0, rect).x;
    const int count = std::min(index, static_cast<int>(layout.lines.front().end));
    for (int i = 0; i < count; ++i) x += _cache->items[i].advance * layout.fontSize;
    return x;
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (text.empty()) return;
    const TextLayout& layout = LaidOut(rect.Size());
    // LaidOut has just brought the items up to date, so they can be read from the cache directly.
    const std::vector<TextItem>& items = _cache->items;
    Font& font = Font::Get();

    const float em = layout.fontSize;
    const float wantedPixels = em * painter.RasterScale();
    // Size 20 at a raster scale of 2 needs glyphs of 40 pixels, and a texel is then half a unit.
    // Beyond the limits the glyphs are stretched instead.
    const float pixelSize = Clamp(wantedPixels, 1.0f, Font::MAX_PIXEL_SIZE);
    const float texel = em / pixelSize;
    // Stretched glyphs do not match the screen's pixels one to one, so snapping is left out for
    // them.
    const bool snap = painter.IsPixelExact() && pixelSize == wantedPixels;
    // With those 40 pixels, 0.33 em is 13.2 pixels, which snaps to 13, or 6.5 units.
    const auto toUnits = [&](float ems) { return snap ? std::round(ems * pixelSize) * texel : ems * em; };

    // Only what can be seen is added: on the screen, or else about the label's own rectangle, where a line that spills
    // out of it still shows. A long text from outside costs only the lines in sight, and in them only the letters.
    const float margin = std::max({rect.width, rect.height, em * Font::LINE_HEIGHT * 40});
    const Rect seen = painter.OnScreen().value_or(
        Rect{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin});
    std::size_t firstLine = 0, endLine = layout.lines.size();
    const float lineStep = Font::LINE_HEIGHT * lineSpacing * em;
    // If the lines do not step downwards, the range cannot be worked out and all of them are
    // visited.
    if (lineStep > 0 && !layout.lines.empty()) {
        // Baselines fall by a line's step each, from the first line's.
        const float top = LineOrigin(layout, 0, rect).y;
        const auto lineAt = [&](float y) { return (top - y) / lineStep; };
        const float from = std::floor(lineAt(seen.Max().y + em * Font::LINE_HEIGHT)) - 1;
        const float to = std::ceil(lineAt(seen.y - em * Font::LINE_HEIGHT)) + 2;
        const auto clamp = [&](float line) {
            // Clamped while still a float, because converting a negative or huge float to an
            // unsigned integer is undefined.
            return static_cast<std::size_t>(Clamp(line, 0.0f, static_cast<float>(layout.lines.size())));
        };
        firstLine = clamp(from);
        endLine = std::max(firstLine, clamp(to));
    }
    // Glyphs and their outlines can reach past their pen position, so two ems are added on each
    // side.
    const float left = seen.x - em * 2, right = seen.Max().x + em * 2;
    // Outlines and letters share this walk, which gives both the same positions.
    const auto forEachItem = [&](const auto& paint) {
        for (std::size_t line = firstLine; line < endLine; ++line) {
            const Vec2 exact = LineOrigin(layout, line, rect);
            const Vec2 origin = snap ? painter.Snap(exact) : exact;
            float pen = 0;
            // Marks that do not move the pen all land on the letter before them: past a few, more only darken it.
            int still = 0;
            for (std::size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
                const float x = origin.x + pen * em;
                if (x > right) break;  // advances never go back
                still = items[i].advance > 0 ? 0 : still + 1;
                if (items[i].character != ' ' && x >= left && still <= MOST_MARKS) {
                    paint(items[i], origin + Vec2(toUnits(pen), 0));
                }
                // The pen adds up unrounded ems and is snapped only when painting, so rounding
                // errors do not build up along a line. Skipped items move it too.
                pen += items[i].advance;
            }
        }
    };
    const auto paintGlyph = [&](const TextItem& item, const Vec2& pen, float grow, const Color& color) {
        const Glyph& glyph = font.Rasterize(item.character, pixelSize, grow);
        if (!glyph.texture) return;
        // The glyph's box is in pixels around the pen, and texel turns it into canvas units.
        painter.Fill(Rect::FromMinMax(pen + glyph.box.Min() * texel, pen + glyph.box.Max() * texel),
                     {glyph.texture, glyph.uv, color});
    };

    // All the outlines lie under all the letters, or one would cut into the letter before it.
    if (outline > 0 || shadow > 0) {
        const Color ink = outlineColor.WithAlpha(outlineColor.a * Alpha());
        // Vertical positions grow upwards, so the shadow falls by a negative amount.
        const Vec2 drop(0, -toUnits(shadow));
        forEachItem([&](const TextItem& item, const Vec2& pen) {
            if (item.sprite >= 0) return;
            // The shadow is grown like the outline, so it matches the outlined letter, and it goes
            // beneath that letter's outline.
            if (shadow > 0) paintGlyph(item, pen + drop, outline, ink);
            if (outline > 0) paintGlyph(item, pen, outline, ink);
        });
    }
    // An item whose sprite is null paints nothing but keeps its space in the line.
    forEachItem([&](const TextItem& item, const Vec2& pen) {
        if (item.sprite < 0) {
            // A colour set within the text replaces the label's own but still fades with its
            // alpha.
            paintGlyph(item, pen, 0, item.color ? item.color->WithAlpha(item.color->a * Alpha()) : GetColor());
        } else if (Sprite* sprite = sprites[item.sprite].Get()) {
            const Vec2 center = pen + Vec2(item.advance, Font::CAP_HEIGHT) * (em / 2);
            const Vec2 shape = sprite->Size();
            // The longer side gets the full sprite size and the shape is kept: 64 by 32 is drawn
            // half as high as wide. The 1 avoids dividing by zero for an empty sprite.
            const Vec2 half = shape * (TextItem::SPRITE_SIZE * em / 2 / std::max({shape.x, shape.y, 1.0f}));
            painter.Fill(Rect::FromMinMax(center - half, center + half),
                         {sprite->GetTexture(), sprite->Uv(), Color::White().WithAlpha(Alpha())});
        }
    });
}

}  // namespace engine
