#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "engine/render/texture.h"

namespace backend {

/// Named pieces of content in one file of our own format:
///
///     THBUNDLE 1\n
///     then, for each piece: its name, "\n", its length in bytes in decimal, "\n", and the bytes.
///
/// A name is UTF-8 without a line break, and is given once.
class AssetBundle {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Throws `FormatError` for bytes that are no bundle, or are cut short.
    static AssetBundle Parse(std::span<const std::uint8_t> bytes);
    static Bytes Encode(const std::map<std::string, Bytes>& pieces);

    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const { return _pieces.contains(name); }
    /// None for a name that it does not hold.
    const Bytes* Load(const std::string& name) const;
    std::optional<std::string> LoadText(const std::string& name) const;
    /// A texture from a PNG or JPEG piece, unset when there is none or it is damaged; it is released with the
    /// bundle's `Unload`. Throws `FormatError`, naming the piece and its size, for a picture too large to hold.
    Ref<Texture> LoadTexture(const std::string& name);

    /// Forgets the pieces, and with `unloadAllLoadedObjects` releases the textures made from them.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::map<std::string, Bytes> _pieces;
    std::vector<Ref<Texture>> _loaded;
};

}  // namespace backend
