/*
 * Reads and writes a container of named byte pieces, and makes textures from them on request.
 * Parse checks each entry before copying its bytes, so a bundle is either read whole or refused
 * with an exception. Textures handed out are also remembered in the bundle, which lets Unload
 * release them together with the pieces.
 */
#include "backend/content/asset_bundle.h"

#include "engine/content/content.h"

namespace backend {
namespace {

constexpr std::string_view MAGIC = "THBUNDLE 1\n";

}  // namespace

AssetBundle AssetBundle::Parse(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(MAGIC)) throw FormatError("This is not an asset bundle.");
    AssetBundle bundle;
    std::size_t at = MAGIC.size();
    // For a piece "a" holding "xyz", the entry starts at 11, just after the magic line: the name
    // ends at 12, the length "3" ends at 14, the bytes start at 15 and the next entry at 18.
    while (at < text.size()) {
        const std::size_t nameEnd = text.find('\n', at);
        const std::size_t lengthEnd = nameEnd == std::string_view::npos ? nameEnd : text.find('\n', nameEnd + 1);
        if (lengthEnd == std::string_view::npos) throw FormatError("The asset bundle is cut short.");
        const std::string name(text.substr(at, nameEnd - at));
        const std::string_view digits = text.substr(nameEnd + 1, lengthEnd - nameEnd - 1);
        // At most 12 digits, so that stoull cannot overflow; the digit check also keeps out signs
        // and spaces, which stoull would accept.
        if (name.empty() || digits.empty() || digits.size() > 12 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            throw FormatError("The asset bundle has a damaged entry.");
        }
        const std::size_t length = std::stoull(std::string(digits));
        at = lengthEnd + 1;
        // Compared with what is left instead of adding to the position, which cannot wrap around.
        // A length equal to the rest is the normal end of the last piece.
        if (length > text.size() - at) throw FormatError("The asset bundle is cut short.");
        if (!bundle._pieces.emplace(name, Bytes(bytes.begin() + at, bytes.begin() + at + length)).second) {
            throw FormatError("The asset bundle names a piece twice.");
        }
        at += length;
    }
    return bundle;
}

AssetBundle::Bytes AssetBundle::Encode(const std::map<std::string, Bytes>& pieces) {
    Bytes out(MAGIC.begin(), MAGIC.end());
    for (const auto& [name, bytes] : pieces) {
        // A line break in the name would end it early and make Parse read the remainder as the
        // length.
        if (name.empty() || name.find('\n') != std::string::npos) throw ArgumentError("A piece needs a one-line name.");
        const std::string header = name + "\n" + std::to_string(bytes.size()) + "\n";
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

std::vector<std::string> AssetBundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : _pieces) names.push_back(name);
    return names;
}

// The pointer leads into the bundle's own map, so it is good only until Unload or the end of the
// bundle.
const AssetBundle::Bytes* AssetBundle::Load(const std::string& name) const {
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
    const Bytes* bytes = Load(name);
    return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
}

Ref<Texture> AssetBundle::LoadTexture(const std::string& name) {
    const Bytes* bytes = Load(name);
    if (!bytes) return nullptr;
    // The size is checked before decoding, so an oversized picture is refused before its pixels
    // are unpacked.
    if (const std::optional<std::string> why = Pixmap::TooLarge(*bytes)) throw FormatError(name + " " + *why);
    std::optional<Pixmap> pixels = Pixmap::Decode(*bytes);
    if (!pixels) return nullptr;
    const Ref<Texture> texture = Texture::Create(std::move(*pixels));
    texture->SetName(name);
    _loaded.push_back(texture);
    return texture;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _pieces.clear();
    if (unloadAllLoadedObjects) {
        for (const Ref<Texture>& texture : _loaded) {
            if (texture) Content::Release(texture);
        }
    }
    // The list is emptied in both cases: after Unload(false), a later Unload(true) no longer
    // releases the earlier textures.
    _loaded.clear();
}

}  // namespace backend
