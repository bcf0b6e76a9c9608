#include "backend/requests/form_file.h"

#include <fstream>
#include <iterator>

#include "core/toolkit/image_extensions.h"
#include "core/toolkit/vessor_log.h"

namespace backend {
namespace {

std::optional<std::string> MimeTypeOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
    if (extension == "png") return "image/png";
    if (extension == "json") return "text/json";
    if (extension == "assetbundle") return "text";
    return std::nullopt;
}

}  // namespace

FormFile::FormFile(FormFile::ByteArray bytes, std::string name, std::optional<std::string> mimeType) {
    Init(std::move(bytes), std::move(name), std::move(mimeType));
}

FormFile FormFile::FromPath(const std::string& path, std::optional<std::string> name) {
    FormFile file;
    file.Path = path;
    file.Init(GetBytes(path), name ? *name : path.substr(path.rfind('/') + 1));
    return file;
}

FormFile FormFile::FromTexture(const Ref<Texture>& texture, std::string name) {
    FormFile file;
    file.Init(ImageExtensions::GetBytes(ImageExtensions::DecompressTexture2D(texture)), std::move(name));
    return file;
}

FormFile FormFile::FromSprite(const Ref<Sprite>& sprite, std::string name) {
    return FromTexture(ImageExtensions::GetSpecificTexture(sprite, true), std::move(name));
}

void FormFile::Init(std::optional<FormFile::ByteArray> bytes, std::string name, std::optional<std::string> mimeType) {
    MimeType = mimeType ? std::move(mimeType) : MimeTypeOf(name);
    Bytes = std::move(bytes);
    Name = std::move(name);
}

std::optional<FormFile::ByteArray> FormFile::GetBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        VessorLog::Log("Cannot read the file " + path);
        return std::nullopt;
    }
    return FormFile::ByteArray(std::istreambuf_iterator<char>(in), {});
}

}  // namespace backend
