#include "engine/render/pixmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/system/error.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() > 4 &&
           (std::memcmp(bytes.data(), "\x89PNG", 4) == 0 || std::memcmp(bytes.data(), "\xFF\xD8\xFF", 3) == 0);
}

/// The size that a PNG's header gives, which follows its signature, the length and the name of its first chunk.
bool PngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    constexpr std::size_t SIZE_AT = 16;
    if (bytes.size() < SIZE_AT + 8 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    width = side(SIZE_AT);
    height = side(SIZE_AT + 4);
    return std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
}

}  // namespace

Pixmap::Pixmap(int width, int height, Color fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError(fmt::format("A picture cannot be {} x {}", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill.ToBytes());
}

std::optional<Pixmap> Pixmap::Decode(std::span<const std::uint8_t> bytes, std::string* fault) {
    const auto refuse = [&](std::string why) {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    if (!IsPngOrJpeg(bytes)) return refuse("is neither a PNG nor a JPEG");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return refuse("is too long to read");
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // The decoder does not tell the size of a picture that it finds too large to hold, so a PNG's is read here.
    const bool known =
        stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr) || PngSize(bytes, width, height);
    if (!known) return refuse("is damaged");
    if (width > MAX_SIDE || height > MAX_SIDE) {
        return refuse(
            fmt::format("is {} x {} pixels, and no side of a picture can be more than {}", width, height, MAX_SIDE));
    }

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, CHANNELS), &stbi_image_free);
    if (!decoded) return refuse("is damaged");
    Pixmap picture(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * CHANNELS;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&picture.At(0, height - 1 - y).r, decoded.get() + y * rowBytes, rowBytes);
    }
    return picture;
}

std::vector<std::uint8_t> Pixmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    if (_pixels.empty()) return png;
    const auto append = [](void* context, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        out.insert(out.end(), bytes, bytes + size);
    };
    // A PNG starts with its top row, hence the negative stride.
    stbi_write_png_to_func(append, &png, _width, _height, CHANNELS, &At(0, _height - 1), -_width * CHANNELS);
    return png;
}

void Pixmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out || png.empty()) throw Error("Cannot write " + file.string());
}

Color Pixmap::GetPixel(int x, int y) const {
    RequireInside({x, y, 1, 1});
    const Pixel& pixel = At(x, y);
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void Pixmap::SetPixel(int x, int y, Color color) {
    RequireInside({x, y, 1, 1});
    At(x, y) = color.ToBytes();
}

Pixmap Pixmap::Cropped(const PixelRect& area) const {
    RequireInside(area);
    Pixmap part(area.width, area.height);
    if (area.width == 0) return part;
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Pixmap::Paste(const Pixmap& other, int x, int y) {
    RequireInside({x, y, other._width, other._height});
    if (other._width == 0) return;
    for (int row = 0; row < other._height; ++row) std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

Pixmap Pixmap::Resized(int width, int height) const {
    if (width == _width && height == _height) return *this;
    Pixmap resized(width, height);
    if (_pixels.empty() || resized._pixels.empty()) return resized;
    constexpr int ALPHA_CHANNEL = 3;
    stbir_resize_uint8_generic(&_pixels[0].r, _width, _height, 0, &resized._pixels[0].r, width, height, 0, CHANNELS,
                               ALPHA_CHANNEL, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

void Pixmap::RequireInside(const PixelRect& area) const {
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.width > _width - area.x ||
        area.height > _height - area.y) {
        throw RangeError(fmt::format("{} x {} pixels at ({}, {}) are outside a picture of {} x {}", area.width,
                                     area.height, area.x, area.y, _width, _height));
    }
}

}  // namespace engine
