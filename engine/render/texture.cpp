/*
 * Holds a texture's pixels in memory and records which areas changed, so that a reader can fetch
 * only what is new. Every change raises the version by one. A partial change also stores its area,
 * while a new picture clears the areas, and ChangedSince joins the areas newer than a given
 * version.
 */
#include "engine/render/texture.h"

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr std::size_t REMEMBERED_CHANGES = 64;

}  // namespace

void Texture::Describe(Type<Texture>& type) {
    type.Name("Texture").Field("file", &Texture::file).Field("repeat", &Texture::repeat);
}

Ref<Texture> Texture::Create(int width, int height) { return Create(Pixmap(width, height)); }

Ref<Texture> Texture::Create(Pixmap pixels) {
    const Ref<Texture> texture = Content::Create<Texture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

Ref<Texture> Texture::CreateAlphaOnly(int width, int height) {
    return Create(Pixmap(width, height, Color::White().WithAlpha(0)));
}

void Texture::OnLoaded() {
    if (file.empty()) return;
    const std::string bytes = Content::ReadFile(file);
    std::string fault;
    std::optional<Pixmap> decoded =
        Pixmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &fault);
    if (!decoded) throw FormatError("file: " + file + " " + fault);
    SetPixels(std::move(*decoded));
}

void Texture::SetPixels(Pixmap pixels) {
    _pixels = std::move(pixels);
    // With no areas left, any earlier version lies further back than the list reaches, and
    // ChangedSince answers with the whole texture.
    _changes.clear();
    ++_version;
}

void Texture::SetPixel(int x, int y, Color color) {
    // Called for its effect: an override may first have to fetch the pixels, and the version
    // raised below would make it skip that fetch later.
    Pixels();
    _pixels.SetPixel(x, y, color);
    MarkChanged({x, y, 1, 1});
}

void Texture::WriteAlpha(const PixelRect& area, std::span<const std::uint8_t> alpha) {
    Pixmap patch = Pixels().Cropped(area);
    // Checked before anything is pasted, so a wrong count leaves the texture unchanged.
    if (alpha.size() != patch.Data().size()) throw ArgumentError("WriteAlpha needs one byte for each pixel");
    for (std::size_t i = 0; i < alpha.size(); ++i) patch.Data()[i].a = alpha[i];
    _pixels.Paste(patch, area.x, area.y);
    MarkChanged(area);
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    std::optional<Pixmap> decoded = Pixmap::Decode(bytes);
    if (decoded) SetPixels(std::move(*decoded));
    // Moving the pixmap out does not empty the optional, so this is still true after a success.
    return decoded.has_value();
}

void Texture::MarkChanged(const PixelRect& area) {
    if (_changes.size() == REMEMBERED_CHANGES) _changes.erase(_changes.begin());
    _changes.push_back(area);
    ++_version;
}

PixelRect Texture::ChangedSince(std::uint32_t version) const {
    // Each change adds one to the version, so the difference is the number of areas to join. From
    // version 8 to 10 it is the last two.
    const std::size_t count = _version - version;
    if (count == 0) return {};
    if (count > _changes.size()) return {0, 0, Width(), Height()};
    // The corners start inside out, so that the first area replaces both. Areas {2, 3, 1, 1} and
    // {10, 5, 4, 4} give {2, 3, 12, 6}.
    glm::ivec2 low(Width(), Height());
    glm::ivec2 high(0);
    for (const PixelRect& area : std::span(_changes).last(count)) {
        low = glm::min(low, {area.x, area.y});
        high = glm::max(high, {area.x + area.width, area.y + area.height});
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
