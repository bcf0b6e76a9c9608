#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// One character or inline sprite of a text. Lengths here are in ems, so that they hold at any size.
struct TextItem {
    static constexpr float SPRITE_SIZE = 1.1f;
    static constexpr float SPRITE_GAP = 0.08f;

    char32_t character = 0;
    int sprite = -1;
    float advance = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0;
    /// A word was too long for a line of its own.
    bool splitsWord = false;
    float fontSize = 0;

    float Height(float lineSpacing) const;
};

/// What is not valid UTF-8 becomes the replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Makes a text, such as a name that a player typed, show just as it is written when it is put among tags.
std::string EscapeTags(std::string_view text);
/// With `tags`, follows the colour tags and those that name one of `spriteCount` sprites.
std::vector<TextItem> ParseText(std::string_view text, bool tags, std::size_t spriteCount);
/// Breaks at line feeds, and between words where a line would grow beyond `maxWidth`.
TextLayout BreakLines(const std::vector<TextItem>& items, float maxWidth);

}  // namespace engine
