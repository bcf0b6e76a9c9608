#include "game/ui/fitted_name.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace game {
namespace {

constexpr char32_t ELLIPSIS = U'\u2026';

bool Fits(const Text& label) {
    // Best fit has already shrunk it as far as it may.
    const float drawn = label.PreferredSize(HORIZONTAL) * label.FittedFontSize() / std::max(label.FontSize(), 1e-3f);
    return drawn <= label.GetRectTransform().Size().x + 0.1f;
}

}  // namespace

std::string Shortened(std::string_view name, int letters) {
    std::u32string characters = DecodeUtf8(name);
    if (std::ssize(characters) <= letters) return std::string(name);
    characters.resize(std::max(letters - 1, 0));
    while (!characters.empty() && characters.back() == U' ') characters.pop_back();
    return EncodeUtf8(characters + ELLIPSIS);
}

std::string Fitted(std::string_view name, const std::function<bool(const std::string&)>& fits) {
    std::string whole(name);
    if (fits(whole)) return whole;
    // A shorter name never draws wider, so the longest that fits is found by halves: `low` letters are known to fit,
    // or are the fewest ever shown, and `high` letters are known not to.
    int low = 2, high = static_cast<int>(DecodeUtf8(name).size());
    while (high - low > 1) {
        const int letters = low + (high - low) / 2;
        (fits(Shortened(name, letters)) ? low : high) = letters;
    }
    return Shortened(name, low);
}

void ShowFitted(Text& label, std::string_view name) {
    label.SetText(Fitted(name, [&](const std::string& text) {
        label.SetText(text);
        return Fits(label);
    }));
}

}  // namespace game
