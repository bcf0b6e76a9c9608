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

void ShowFitted(Text& label, std::string_view name) {
    label.SetText(std::string(name));
    for (int letters = static_cast<int>(DecodeUtf8(name).size()) - 1; letters > 1 && !Fits(label); --letters) {
        label.SetText(Shortened(name, letters));
    }
}

}  // namespace game
