#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "engine/render/sprite.h"

namespace backend {

/// The file part of a backend form: bytes, the name they are sent under, and their type.
struct FormFile {
    using ByteArray = std::vector<std::uint8_t>;

    FormFile() = default;
    FormFile(ByteArray bytes, std::string name, std::optional<std::string> mimeType = {});
    /// The name is the last part of the path unless one is given. Unreadable bytes are logged, and left unset.
    static FormFile FromPath(const std::string& path, std::optional<std::string> name = {});
    /// As a PNG, named "image.png" unless a name is given. Throws for a texture that does not encode.
    static FormFile FromTexture(const Ref<Texture>& texture, std::string name = "image.png");
    static FormFile FromSprite(const Ref<Sprite>& sprite, std::string name = "image.png");

    /// Without a type, it follows from the name's extension, case counting: png, json and assetbundle.
    void Init(std::optional<ByteArray> bytes, std::string name, std::optional<std::string> mimeType = {});
    /// None, after logging why, for a file that cannot be read.
    static std::optional<ByteArray> GetBytes(const std::string& path);

    std::optional<std::string> Path;
    std::optional<ByteArray> Bytes;
    std::string Name;
    std::optional<std::string> MimeType;
};

}  // namespace backend
