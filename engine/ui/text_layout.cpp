/*
 * Turns UTF-8 text into items with widths in ems, then splits those into lines. ParseText decodes
 * the bytes and runs a one-use parser, which either follows a tag or adds a character with its
 * font advance. BreakLines then works on the items alone, so its `maxWidth` must be in ems too,
 * and its lines hold index ranges into that same vector, which must not change while the layout is
 * in use.
 */
#include "engine/ui/text_layout.h"

#include <utf8.h>

#include <charconv>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr int SPACES_PER_TAB = 4;
// The closing bracket must be among the 24 characters after the opening one, so a tag holds at
// most 23. This also bounds the search that each stray bracket costs.
constexpr std::size_t LONGEST_TAG = 24;

class TextParser {
public:
    TextParser(bool tags, std::size_t spriteCount) : _tags(tags), _spriteCount(spriteCount) {}

    std::vector<TextItem> Parse(std::u32string_view text) && {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (_tags && text[i] == '<') {
                const std::size_t length = text.substr(i + 1, LONGEST_TAG).find('>');
                if (length != text.npos && FollowTag(EncodeUtf8(text.substr(i + 1, length)))) {
                    // Lands on the closing bracket, and the loop's own step passes it: for <abc>
                    // at 0, length is 3, i becomes 4 and then 5.
                    i += length + 1;
                    continue;
                }
            }
            AddCharacter(text[i]);
        }
        return std::move(_items);
    }

private:
    void AddCharacter(char32_t character) {
        if (character == '\t') {
            // A tab becomes one wide space, so BreakLines can break a line at it as at any space.
            Add(' ', -1, _font.Advance(' ') * SPACES_PER_TAB);
        } else if (character == '\n') {
            // Kept as an item without width, because BreakLines looks for it to end a line.
            Add(character, -1, 0);
        } else if (character >= ' ') {
            Add(character, -1, _font.Advance(character));
        }
    }

    void Add(char32_t character, int sprite, float advance) {
        _items.push_back({character, sprite, advance, _colors.empty() ? std::nullopt : std::optional(_colors.back())});
    }

    /// False for one that is broken or unknown.
    bool FollowTag(std::string_view tag) {
        constexpr std::string_view SPRITE = "sprite=";
        constexpr std::string_view COLOR = "color ";
        // With no colour open, the tag falls through to false and is shown as text. Colours nest,
        // so closing one brings back the one around it.
        if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
            return true;
        }
        if (tag.starts_with(COLOR) || tag.starts_with("color=")) {
            // Both prefixes are six characters long, so one offset serves them.
            const std::optional<Color> color = Color::FromHex(tag.substr(COLOR.size()));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        if (!tag.starts_with(SPRITE)) return false;
        std::size_t index = 0;
        const char* end = tag.data() + tag.size();
        const std::from_chars_result read = std::from_chars(tag.data() + SPRITE.size(), end, index);
        // The number must fill the rest of the tag: "sprite=2x" stops before the end and is
        // refused, as is an index equal to the count.
        if (read.ec != std::errc() || read.ptr != end || index >= _spriteCount) return false;
        Add(0, static_cast<int>(index), TextItem::SPRITE_SIZE + 2 * TextItem::SPRITE_GAP);
        return true;
    }

    Font& _font = Font::Get();
    bool _tags;
    std::size_t _spriteCount;
    std::vector<TextItem> _items;
    std::vector<Color> _colors;
};

}  // namespace

float TextLayout::Height(float lineSpacing) const {
    // The first line counts in full and the spacing scales only the steps after it: 3 lines at 1.5
    // give 1 + 2 * 1.5 = 4 line heights.
    return Font::LINE_HEIGHT * (1 + (static_cast<float>(lines.size()) - 1) * lineSpacing);
}

std::u32string DecodeUtf8(std::string_view text) {
    // The padding turns a sequence that is cut short into an invalid one, which is replaced rather than refused.
    const std::string padded = std::string(text) + ' ';
    std::u32string decoded = utf8::utf8to32(utf8::replace_invalid(padded));
    // Takes the padding off again. It is always there, so even an empty text has something to pop.
    decoded.pop_back();
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        // A control character is never drawn, and no tag starts with one.
        if (character == '<') escaped += '\x1B';
    }
    return escaped;
}

std::vector<TextItem> ParseText(std::string_view text, bool tags, std::size_t spriteCount) {
    return TextParser(tags, spriteCount).Parse(DecodeUtf8(text));
}

TextLayout BreakLines(const std::vector<TextItem>& items, float maxWidth) {
    // A box that was sized for this very text must not wrap it by a rounding error.
    constexpr float SLACK = 1e-3f;

    TextLayout layout;
    // The bound is inclusive so that an empty text, or one that ends in a line feed, still gets a
    // last empty line. Reaching the end sets `next` past the size, which stops the loop.
    for (std::size_t next = 0; next <= items.size();) {
        TextLayout::Line line{next, next, 0};
        std::optional<TextLayout::Line> upToLastWord;
        std::size_t wordStart = next;
        for (;; ++line.end) {
            if (line.end == items.size() || items[line.end].character == '\n') {
                next = line.end + 1;
                break;
            }
            const TextItem& item = items[line.end];
            if (item.character == ' ') {
                // Saved before the space's width is added, so a line broken here does not count
                // it. Further spaces in a run leave the saved end alone and only move `wordStart`.
                if (line.end > wordStart) upToLastWord = line;
                // A line takes at least one item, however narrow the box; otherwise `next` would
                // not advance and the loop would never end.
                wordStart = line.end + 1;
            } else if (line.end > line.begin && line.width + item.advance > maxWidth + SLACK) {
                layout.splitsWord |= !upToLastWord;
                // With advances of 1 and a width of 5, "ab cde" overflows at the e: the line goes
                // back to "ab" with width 2, and the next starts at the c. With no earlier word to
                // go back to, the break falls right here.
                next = upToLastWord ? wordStart : line.end;
                line = upToLastWord.value_or(line);
                break;
            }
            line.width += item.advance;
        }
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
    }
    return layout;
}

}  // namespace engine
