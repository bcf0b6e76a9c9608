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

}  // namespace

Pixmap::Pixmap(int width, int height, Color fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError(fmt::format("A picture cannot be {} x {}", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill.ToBytes());
}

std::optional<Pixmap> Pixmap::Decode(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr)) return {};
    if (width > MAX_SIDE || height > MAX_SIDE) return {};

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, CHANNELS), &stbi_image_free);
    if (!decoded) return {};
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
