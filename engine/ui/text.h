#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;
struct TextItem;
struct TextLayout;

/// A label of UTF-8 text. It understands <color #RRGGBB>, </color> and <sprite=N>; any other tag shows as it is
/// written. The text is laid out only when it is drawn or measured, so setting it is cheap.
class Text : public Graphic {
public:
    /// How many characters that do not move the pen, such as combining marks, are drawn in a row: the rest of such a
    /// run is skipped, though the text keeps it.
    static constexpr int MOST_MARKS = 8;

    Text();
    ~Text() override;

    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// In canvas units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetAlignment(Alignment value) { alignment = value; }
    void SetWrap(bool value);
    /// Shrinks the text, as far as `minFontSize`, until it fits its rectangle.
    void SetBestFit(bool value);
    void SetRichText(bool value);

    /// The size it is drawn at, after best fit.
    float FittedFontSize() const;
    int LineCount() const;
    /// How wide its widest line is drawn, in canvas units: no wider than its rectangle, and often less.
    float DrawnWidth() const;
    /// Where the gap before that character of the first line is, along x of its own space.
    float CaretX(int index) const;
    /// The width is that without wrapping.
    float PreferredSize(Axis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    void OnFieldChanged() override { MarkLayoutDirty(); }

private:
    struct Cache;

    const std::vector<TextItem>& Items() const;
    const TextLayout& LaidOut(const Vec2& box) const;
    /// The left end of that line's baseline.
    Vec2 LineOrigin(const TextLayout& layout, std::size_t line, const Rect& rect) const;

    std::string text;
    float fontSize = 48;
    Alignment alignment = Alignment::CENTER;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 16;
    float lineSpacing = 1;
    bool richText = true;
    /// The outline's width, and how far a copy of it drops below the text, both as fractions of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Color::FromBytes(0x1B, 0x24, 0x40);
    /// What <sprite=N> shows.
    std::vector<Ref<Sprite>> sprites;

    std::unique_ptr<Cache> _cache;
};

}  // namespace engine
